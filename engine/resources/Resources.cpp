/*
 * Finds content files under one root folder and caches what is made of them. Locate turns a
 * resource path into a file, and the text, bytes and JSON loaders go through it. Settings assets
 * take a longer way: HoldAsset checks the caches and hands the path to AssetLoader, which comes
 * back for the JSON and for assets the file refers to; then the result or the failure is stored.
 * The caches are one static state without a lock, so callers on several threads have to serialise
 * their calls.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/resources/AssetLoader.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>

namespace engine {

namespace {

// Textures and sprites made from PNGs sit in the cache under "#texture/..." and "#sprite/...".
constexpr char kProvidedPrefix = '#';

// The containers compare with std::less<>, so a string_view can be looked up without building a
// std::string.
struct Cache {
    std::filesystem::path root = "content";
    std::string rootPrefix = "content/"; // root as text, ending in '/' unless empty: lookups join strings
    // Shared, so that what a holder keeps (Hold) outlives a clear.
    std::map<std::string, std::shared_ptr<Object>, std::less<>> assets;
    std::map<std::string, std::string, std::less<>> failedAssets; // logged once
    std::set<std::string, std::less<>> loadingAssets;             // being read: a reference back is a loop
    // LoadJson hands out pointers into this map; std::map keeps them valid while other entries are
    // added.
    std::map<std::string, nlohmann::json, std::less<>> json;
};

Cache& State() {
    static Cache cache;
    return cache;
}

std::vector<Resources::ObjectKind>& ObjectKinds() {
    static std::vector<Resources::ObjectKind> kinds;
    return kinds;
}

// Compares whole steps between slashes: "a/../b" is refused while "a/b..c" passes.
bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view step =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (step == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// Counts brackets outside strings; what is not JSON at all is left for the parser to report.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, or an escaped quote would seem to end
            // the string and brackets in its text would be counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    // Entries are keyed by resource path alone, so those of the old root would answer for the new
    // one.
    ClearCache();
    State().root = std::move(root);
    State().rootPrefix = State().root.string();
    // An empty root stays empty: a lone '/' would turn lookups into absolute paths.
    if (!State().rootPrefix.empty() && State().rootPrefix.back() != '/') State().rootPrefix += '/';
}

const std::filesystem::path& Resources::Root() {
    return State().root;
}

std::filesystem::path Resources::Locate(std::string_view path,
                                        std::initializer_list<const char*> extensions) {
    if (!IsSafeRelative(path)) return {};
    // Plain strings and stat: a scene's load asks for hundreds of names, most of them missing, and
    // building a filesystem path for each cost more than the look-up.
    std::string candidate = State().rootPrefix;
    candidate.append(path);
    const std::size_t stem = candidate.size();
    // The order of the extensions is their priority, and an empty one tries the path as written.
    // Cutting back to the stem removes the previous extension. A directory of the same name is
    // passed over.
    for (const char* ext : extensions) {
        candidate.resize(stem);
        candidate.append(ext);
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            return std::filesystem::path(candidate);
    }
    return {};
}

bool Resources::Exists(std::string_view path) {
    return !Locate(path, {".json", ".txt", ".bytes", ""}).empty();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path, {".json", ".txt", ".bytes", ""});
    std::string text;
    if (file.empty() || !AtomicFile::Read(file, text)) return std::nullopt;
    return text;
}

// Prefers the other end of LoadText's list: with both X.json and X.bytes present, this reads
// X.bytes and LoadText reads X.json.
std::optional<std::string> Resources::LoadBytes(std::string_view path) {
    const auto file = Locate(path, {".bytes", ".txt", ".json", ""});
    std::string bytes;
    if (file.empty() || !AtomicFile::Read(file, bytes)) return std::nullopt;
    return bytes;
}

const nlohmann::json* Resources::LoadJson(std::string_view path, std::string& error) {
    auto& cache = State().json;
    if (auto it = cache.find(path); it != cache.end()) return &it->second;
    const auto file = Locate(path, {".json"});
    std::string text;
    if (file.empty() || !AtomicFile::Read(file, text)) {
        error = "no resource '" + std::string(path) + "' in " + State().root.string();
        return nullptr;
    }
    // Checked on the raw text, before a document that deep is built; exactly MaxJsonDepth levels
    // still pass.
    if (NestsDeeperThan(text, MaxJsonDepth)) {
        error = file.string() + ": nests arrays and objects deeper than " + std::to_string(MaxJsonDepth) +
                " levels";
        return nullptr;
    }
    try {
        nlohmann::json document = nlohmann::json::parse(text);
        auto [it, inserted] = cache.emplace(std::string(path), std::move(document));
        return &it->second;
    } catch (const nlohmann::json::exception& e) { // a syntax error, or a number out of range (1e400)
        error = file.string() + ": not valid JSON (" + e.what() + ")";
        return nullptr;
    }
}

Object* Resources::LoadAsset(std::string_view path) {
    // The temporary share ends here, but the cache holds its own, which keeps the raw pointer
    // valid.
    return HoldAsset(path).get();
}

std::shared_ptr<Object> Resources::HoldAsset(std::string_view path) {
    auto& state = State();
    if (auto it = state.assets.find(path); it != state.assets.end()) return it->second;
    // A path that failed is not read or logged again until ClearCache.
    if (state.failedAssets.contains(path)) return nullptr;
    if (path.starts_with(kProvidedPrefix)) return nullptr; // names only what code provided, never a file
    if (Locate(path, {".json"}).empty()) return nullptr;   // missing optional assets are silent
    if (state.loadingAssets.contains(path)) {
        Log::Error(std::string(path) + ".json: settings assets refer to each other in a loop");
        return nullptr;
    }
    std::string error;
    // Marked before loading because LoadSettings may ask for other assets. If A refers to B and B
    // back to A, the inner request for A gets null, which fails B and then A.
    state.loadingAssets.emplace(path);
    std::unique_ptr<Object> asset = AssetLoader::LoadSettings(path, error);
    state.loadingAssets.erase(state.loadingAssets.find(path));
    if (!asset) {
        Log::Error(error);
        state.failedAssets.emplace(std::string(path), error);
        return nullptr;
    }
    return state.assets.emplace(std::string(path), std::move(asset)).first->second;
}

Object* Resources::LoadObject(std::string_view path) {
    if (Object* asset = LoadAsset(path)) return asset;
    // Kinds are asked in the order they were registered, and the first hit wins.
    for (ObjectKind kind : ObjectKinds())
        if (Object* found = kind(path)) return found;
    return nullptr;
}

void Resources::AddObjectKind(ObjectKind kind) {
    auto& kinds = ObjectKinds();
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
}

void Resources::ClearCache() {
    // Raw pointers given out by Load and LoadJson end here, except those to assets someone still
    // holds. Registered kinds stay.
    State().assets.clear();
    State().failedAssets.clear();
    State().json.clear();
}

void Resources::Provide(std::string path, std::unique_ptr<Object> asset) {
    // Replaces an asset already under the path. HoldAsset looks at assets first, so this also
    // serves a path whose file failed to load earlier.
    State().assets.insert_or_assign(std::move(path), std::move(asset));
}

} // namespace engine
