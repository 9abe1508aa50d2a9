#include "app/ui/catalogue_sizes.h"

#include <QTimer>

#include "common/files.h"
#include "platform/fs.h"

namespace vendrel::ui {

CatalogueSizes::CatalogueSizes(dispatch::MainQueue& main, QObject* parent)
    : QObject(parent), main_(main), walkers_(std::make_unique<dispatch::GlobalQueue>(kParallel)) {}

CatalogueSizes::~CatalogueSizes() {
    waiting_.clear();
    // Walks under way end at their next item; answers already on the main queue find the
    // flag set and touch nothing.
    shared_->stop.store(true);
    walkers_.reset();
}

void CatalogueSizes::measure(std::vector<std::string> installPaths) {
    waiting_.assign(std::make_move_iterator(installPaths.begin()),
                    std::make_move_iterator(installPaths.end()));
    if (waiting_.empty() || pumpQueued_)
        return;
    pumpQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        pumpQueued_ = false;
        pump();
    });
}

void CatalogueSizes::forget() {
    ++generation_;
    waiting_.clear();
    walking_.clear();
}

void CatalogueSizes::pump() {
    while (running_ < kParallel && !waiting_.empty()) {
        std::string path = std::move(waiting_.front());
        waiting_.pop_front();
        if (!walking_.insert(path).second)
            continue;
        ++running_;
        walkers_->async([shared = shared_, &main = main_, this, path, generation = generation_] {
            std::optional<uint64_t> bytes;
            if (!shared->stop.load())
                bytes = platform::fs::isDirectory(path) ? files::folderSize(path, shared->stop)
                                                        : files::fileSize(path);
            main.async([shared, this, path, generation, bytes] {
                if (!shared->stop.load())
                    walked(path, generation, bytes);
            });
        });
    }
}

void CatalogueSizes::walked(const std::string& path, unsigned generation,
                            std::optional<uint64_t> bytes) {
    --running_;
    if (generation == generation_) {
        walking_.erase(path);
        if (bytes)
            emit measured(QString::fromStdString(path), *bytes);
    }
    pump();
}

}  // namespace vendrel::ui
