/*
 * Finds the PNGs a scene names by walking its JSON, and decodes them ahead of time on one SDL
 * thread. Scene and Image put file paths on the worker's queue; each moves from queue_ to busy_ to
 * done_, where Take picks it up. The worker's mutex guards those three, but the enabled flag and
 * the scene key have no lock, so the calls that touch them belong on one thread.
 */
#include "engine/render/TexturePreload.h"

#include "engine/render/PngDecoder.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace engine {

namespace {

// A scene names few other files; the cap keeps a content mistake (a long chain of references) cheap.
constexpr std::size_t kMaxFilesPerScene = 32;

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        // Notified and joined with the mutex released, because Run must take it again to see
        // stop_. A decode under way is finished first.
        wake_.notify_all();
        thread_.reset();
    }

    void Queue(std::string file) {
        std::lock_guard lock(mutex_);
        // A file already decoded, being decoded or queued is not added again.
        if (done_.contains(file) || file == busy_ ||
            std::find(queue_.begin(), queue_.end(), file) != queue_.end())
            return;
        queue_.push_back(std::move(file));
        // The thread starts with the first queued file, so a run that preloads nothing has none.
        // It blocks on the mutex held here until this call returns.
        if (!thread_) {
            PngDecoder::Prepare();
            thread_.reset(SDL_CreateThread(&Worker::Start, "TexturePreload", this));
        }
        wake_.notify_all();
    }

    std::optional<TexturePreload::Decoded> Take(const std::string& file) {
        std::unique_lock lock(mutex_);
        if (auto queued = std::find(queue_.begin(), queue_.end(), file); queued != queue_.end()) {
            queue_.erase(queued); // decoding it here is sooner than waiting for its turn
            return std::nullopt;
        }
        // Waits only if this very file is being decoded; work on another file does not hold the
        // caller up.
        finished_.wait(lock, [&] { return busy_ != file; });
        auto it = done_.find(file);
        // Reached for a file that was never queued, or whose result a Drop discarded; the caller
        // then decodes it itself.
        if (it == done_.end()) return std::nullopt;
        TexturePreload::Decoded decoded = std::move(it->second);
        // A result is handed out once, so a second Take for the same file finds nothing.
        done_.erase(it);
        return decoded;
    }

    void Drop() {
        std::unique_lock lock(mutex_);
        queue_.clear();
        // Drop does not wait for the worker. If Run noted generation 3 and this makes it 4, the
        // two differ when the decode ends and the picture is thrown away.
        ++generation_; // what is being decoded now is not kept
        done_.clear();
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        // Both tests are needed: the queue is already empty while the last file is still being
        // decoded.
        finished_.wait(lock, [&] { return queue_.empty() && busy_.empty(); });
    }

    std::size_t Waiting() {
        std::lock_guard lock(mutex_);
        return done_.size();
    }

private:
    // An SDL thread, not a std::thread: SDL frees what it keeps per thread (its error text) only for
    // threads it made.
    struct ThreadJoiner {
        void operator()(SDL_Thread* thread) const { SDL_WaitThread(thread, nullptr); }
    };

    static int Start(void* worker) {
        static_cast<Worker*>(worker)->Run();
        return 0;
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            // Set under the same lock as the pop, so Take cannot see the file in neither place.
            busy_ = std::move(queue_.front());
            queue_.pop_front();
            const std::uint64_t generation = generation_;
            lock.unlock();
            TexturePreload::Decoded decoded;
            // Decodes without the lock, so callers can queue and take meanwhile. Reading busy_
            // here is sound because only this thread writes it.
            decoded.surface = PngDecoder::Decode(busy_, decoded.error);
            lock.lock();
            // Stored before busy_ is cleared and under one lock, so a Take woken by the notify
            // finds the picture.
            if (generation == generation_) done_.insert_or_assign(busy_, std::move(decoded));
            busy_.clear();
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    // wake_ rouses the worker for new files or a stop; finished_ rouses callers blocked in Take or
    // Wait.
    std::condition_variable wake_, finished_;
    std::deque<std::string> queue_;
    std::string busy_;
    std::map<std::string, TexturePreload::Decoded> done_;
    std::uint64_t generation_ = 0;
    bool stop_ = false;
    std::unique_ptr<SDL_Thread, ThreadJoiner> thread_; // last: started after, joined before, what it uses
};

struct PreloadState {
    bool enabled = true;
    std::string scene; // the scene preloaded last, with the content folder it came from
    Worker worker;
};

PreloadState& State() {
    static PreloadState state;
    return state;
}

// Strings that may name a resource: PNGs are queued, JSON resources read in turn (an atlas entry
// "SpriteAtlas/Items/Key" names its atlas by the part before the last '/').
class SceneWalk {
public:
    void File(const std::string& path) {
        // The path is recorded before the file is read, so files that name each other in a circle
        // end the walk. The scene's own file counts towards the cap.
        if (files_.size() >= kMaxFilesPerScene || !files_.insert(path).second) return;
        std::string error;
        if (const nlohmann::json* document = Resources::LoadJson(path, error)) Node(*document);
    }

private:
    void Node(const nlohmann::json& node) {
        if (node.is_string()) {
            Name(node.get_ref<const std::string&>());
        } else if (node.is_structured()) {
            for (const auto& child : node)
                Node(child);
        }
    }

    void Name(const std::string& text) {
        // Text without a '/' is not treated as a resource path, and a repeated name is looked up
        // once.
        if (text.find('/') == std::string::npos || !names_.insert(text).second) return;
        if (!Resources::Locate(text, {".png"}).empty()) {
            TexturePreload::Image(text);
            return;
        }
        if (!Resources::Locate(text, {".json"}).empty()) {
            File(text);
            return;
        }
        const std::string container = text.substr(0, text.rfind('/'));
        if (!Resources::Locate(container, {".json"}).empty()) File(container);
    }

    std::set<std::string> files_;
    std::set<std::string> names_;
};

} // namespace

void TexturePreload::Scene(const std::string& name) {
    PreloadState& state = State();
    if (!state.enabled) return;
    // The content folder is part of the key, so a scene of the same name in another folder is
    // preloaded afresh.
    const std::string key = Resources::Root().string() + "|" + name;
    if (key == state.scene) return;
    state.scene = key;
    state.worker.Drop();
    SceneWalk().File(std::string(AssetLoader::ScenesFolder) + name);
}

void TexturePreload::Image(std::string_view path) {
    if (!State().enabled) return;
    const std::filesystem::path file = Resources::Locate(path, {".png"});
    if (!file.empty()) State().worker.Queue(file.string());
}

std::optional<TexturePreload::Decoded> TexturePreload::Take(const std::filesystem::path& file) {
    // Finds a match only if the path is spelled as Image queued it; both Image and Texture::Load
    // get theirs from Resources::Locate.
    return State().worker.Take(file.string());
}

void TexturePreload::SetEnabled(bool enabled) {
    State().enabled = enabled;
    if (!enabled) Drop();
}

void TexturePreload::Drop() {
    // Without this, asking for the same scene again would return early and queue nothing.
    State().scene.clear();
    State().worker.Drop();
}

void TexturePreload::Wait() {
    State().worker.Wait();
}

std::size_t TexturePreload::Waiting() {
    return State().worker.Waiting();
}

} // namespace engine
