/*
 * Command-line tools that decrypt and encrypt the game's save files and SDK configuration files.
 * Both verbs first check their words, then settle the key, read the input, transform it in memory
 * and only then produce output, so a failure on the way leaves the target file untouched. They
 * share the reading, writing and decrypting helpers, which report through an `error` string that
 * the verb prints to standard error. They differ in where the key comes from when --key is absent,
 * and in that saves must be JSON while configuration files are treated as plain bytes.
 */
#include "app/SaveTool.h"

#include "app/GameHost.h"

#include "game/launch/LaunchSettings.h"

#include "framework/core/TLEncrypt.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#ifndef LOCKROOM_DEFAULT_CONTENT
// Used only when the build defines no folder of its own. Being relative, it is resolved against
// the working directory.
#define LOCKROOM_DEFAULT_CONTENT "content"
#endif

namespace app {

namespace {

// The verbs' results: wrong words on the command line give 2, and work that was attempted and
// failed gives 1.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

int BadArguments(const std::string& verb, const std::string& what) {
    std::cerr << "escape " << verb << ": " << what << '\n' << "usage:\n" << SaveToolUsage;
    return kBadArguments;
}

int Failed(const std::string& verb, const std::string& what) {
    std::cerr << "escape " << verb << ": " << what << '\n';
    return kFailed;
}

std::filesystem::path ContentFolder(const Options& options) {
    return options.content.empty() ? LOCKROOM_DEFAULT_CONTENT : options.content;
}

// The package identifier the game would use: the content's project settings when they name one,
// otherwise the platform's.
std::optional<std::string> PackageKey(const Options& options, std::string& error) {
    // Only an absent file or an absent field falls back to the platform's identifier. A settings
    // file that is there but can't be read or understood is an error, since quietly using another
    // key would encrypt a save under the wrong one.
    const auto file = ContentFolder(options) / GameHost::ProjectSettingsFile;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return engine::Platform::PackageIdentifier();
    std::string text;
    if (!engine::AtomicFile::Read(file, text)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // With exceptions off, malformed text parses to a discarded value, which is not an object
    // either, so the one check below covers both cases.
    const auto settings = nlohmann::json::parse(text, nullptr, false);
    if (!settings.is_object()) {
        error = file.string() + ": not a JSON object";
        return std::nullopt;
    }
    const auto id = settings.find("packageIdentifier");
    if (id == settings.end()) return engine::Platform::PackageIdentifier();
    if (!id->is_string()) {
        error = file.string() + ": \"packageIdentifier\" is not a string";
        return std::nullopt;
    }
    return id->get<std::string>();
}

// The key the launcher decrypts the SDK configuration resources with: its settings asset's.
std::optional<std::string> LauncherKey(const Options& options, std::string& error) {
    const auto file = ContentFolder(options) / (std::string(LaunchSettings::ResourcePath) + ".json");
    std::string text;
    if (!engine::AtomicFile::Read(file, text)) {
        error = "cannot read " + file.string() + " (the launcher's key setting); give --key";
        return std::nullopt;
    }
    const auto settings = nlohmann::json::parse(text, nullptr, false);
    // On a value that is not an object, find returns end(), so it may run before the type check.
    // The order of the conditions below matters: `key` may be dereferenced only once it is known
    // not to be end().
    const auto key = settings.find(LaunchSettings::KeyField);
    if (!settings.is_object() || key == settings.end() || !key->is_string() ||
        key->get<std::string>().empty()) {
        error = file.string() + ": expected an object with a non-empty string \"" + LaunchSettings::KeyField +
                "\"";
        return std::nullopt;
    }
    return key->get<std::string>();
}

// A given --key wins and the content folder is then not read at all, so the tool works without
// one. Otherwise the launcher's own setting is used, not the package identifier that saves use.
std::optional<std::string> SdkCfgKey(const Options& options, std::string& error) {
    if (options.key) return *options.key;
    return LauncherKey(options, error);
}

// The save verb's counterpart of SdkCfgKey, falling back to the package identifier.
std::optional<std::string> ToolKey(const Options& options, std::string& error) {
    if (options.key) return *options.key;
    return PackageKey(options, error);
}

// A file's bytes, or standard input's for "-".
bool ReadInput(const std::string& source, std::string& bytes, std::string& error) {
    if (source == "-") {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
            error = "cannot read standard input";
            return false;
        }
        return true;
    }
    std::error_code ec;
    const auto status = std::filesystem::status(source, ec);
    // Checked before reading so that the message can tell a missing file from a folder or other
    // special file. A named pipe is refused here too; piped data comes in through "-".
    if (!std::filesystem::is_regular_file(status)) {
        const bool missing = status.type() == std::filesystem::file_type::not_found;
        error = "cannot read " + source + (missing ? ": no such file" : ": not a regular file");
        return false;
    }
    if (!engine::AtomicFile::Read(source, bytes)) {
        error = "cannot read " + source;
        return false;
    }
    return true;
}

// Unlike in ReadInput, "-" has no special meaning here: it is passed on as a file name.
bool WriteOutput(const std::string& target, std::string_view bytes, std::string& error) {
    std::string why;
    if (engine::AtomicFile::Write(target, bytes, &why)) return true;
    error = "cannot write " + target + " (" + why + ")";
    return false;
}

// `file` serves only the message. A wrong key and damaged data end in the same empty result, so
// the message has to name both.
std::optional<std::string> Decrypted(const std::string& file, const std::string& bytes,
                                     const std::string& key, std::string& error) {
    auto plain = TLEncrypt::DecryptToString(TLEncrypt::AsBytes(bytes), key);
    if (!plain)
        error = file + ": does not decrypt with this key (damaged, truncated, or written with another key)";
    return plain;
}

// The text is printed as it was decrypted, not reformatted, and only after it has passed as JSON,
// so on failure nothing reaches standard output. The added newline does no harm when the text is
// fed back to encode, where parsing drops it.
int DecodeSave(const Options& options, const std::string& file) {
    std::string error;
    std::string text;
    if (!ReadSaveText(options, file, text, error)) return Failed("save", error);
    if (!nlohmann::json::accept(text)) return Failed("save", file + ": decrypts to text that is not JSON");
    std::cout << text << '\n';
    return kOk;
}

// Spacing in the source is lost but member order is kept: { "b": 1, "a": 2 } is encrypted as
// {"b":1,"a":2}. Valid JSON of another kind than an object is accepted as well.
int EncodeSave(const Options& options, const std::string& source, const std::string& file) {
    std::string error;
    const auto key = ToolKey(options, error);
    if (!key) return Failed("save", error);
    std::string text;
    if (!ReadInput(source, text, error)) return Failed("save", error);
    const std::string name = source == "-" ? "standard input" : source;
    // Ordered, so the members keep the order the game writes them in; compact, as the game saves.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return Failed("save", name + ": not valid JSON");
    const auto cipher = TLEncrypt::Encrypt(json.dump(), *key);
    if (!WriteOutput(file, TLEncrypt::ToText(cipher), error)) return Failed("save", error);
    return kOk;
}

} // namespace

// `text` is assigned only at full success, so a caller's string keeps its value on failure.
// Whether the result is JSON is left to the caller, as DecodeSave does.
bool ReadSaveText(const Options& options, const std::string& file, std::string& text, std::string& error) {
    const auto key = ToolKey(options, error);
    if (!key) return false;
    std::string bytes;
    if (!ReadInput(file, bytes, error)) return false;
    // Caught here to give a clearer message than the general one about the key or damage.
    if (bytes.empty()) {
        error = file + ": the file is empty";
        return false;
    }
    auto plain = Decrypted(file, bytes, *key, error);
    if (!plain) return false;
    text = std::move(*plain);
    return true;
}

// The word counts include the action itself, so decode with its one file makes 2 and encode with
// its two makes 3.
int RunSaveTool(const Options& options) {
    const auto& words = options.positional;
    if (words.empty()) return BadArguments("save", "expected decode or encode");
    if (words[0] == "decode") {
        if (words.size() != 2) return BadArguments("save", "decode takes one FILE");
        return DecodeSave(options, words[1]);
    }
    if (words[0] == "encode") {
        if (words.size() != 3) return BadArguments("save", "encode takes JSON and FILE");
        return EncodeSave(options, words[1], words[2]);
    }
    return BadArguments("save", "unknown action '" + words[0] + "' (expected decode or encode)");
}

int RunSdkCfgTool(const Options& options) {
    const auto& words = options.positional;
    if (words.empty()) return BadArguments("sdkcfg", "expected encrypt or decrypt");
    const bool encrypt = words[0] == "encrypt";
    // Tested before the word count, so a mistyped action is named as such. Past this point, not
    // encrypting means decrypting.
    if (!encrypt && words[0] != "decrypt")
        return BadArguments("sdkcfg", "unknown action '" + words[0] + "' (expected encrypt or decrypt)");
    if (words.size() != 3) return BadArguments("sdkcfg", words[0] + " takes IN and OUT");
    const std::string& in = words[1];
    const std::string& out = words[2];

    std::string error;
    const auto key = SdkCfgKey(options, error);
    if (!key) return Failed("sdkcfg", error);
    std::string bytes;
    if (!ReadInput(in, bytes, error)) return Failed("sdkcfg", error);
    std::string result;
    if (encrypt) {
        // The bytes go in as they were read, with no parsing or compacting, unlike EncodeSave.
        result = TLEncrypt::ToText(TLEncrypt::Encrypt(TLEncrypt::AsBytes(bytes), *key));
    } else {
        const auto plain = Decrypted(in, bytes, *key, error);
        if (!plain) return Failed("sdkcfg", error);
        result = *plain;
    }
    if (!WriteOutput(out, result, error)) return Failed("sdkcfg", error);
    return kOk;
}

} // namespace app
