// The bundle sizes of the listed applications, measured in the background so that the
// catalogue shows them and sorts by them before any analysis.
//
// Threads. The walks run on a queue of their own, at most kParallel bundles at a time (the
// window's workers stay free for an analysis), never on the GUI thread; each answer comes
// back through the window's main queue and is announced with measured(). The measure is the
// one Step 2 shows (files::folderSize: every non-folder item below the bundle, a dangling link
// counting nothing).
//
// Staleness. measure() replaces whatever waits: the search shows other applications, a
// rebuild lists new records. A walk under way finishes and its answer is announced, for it is
// still true. forget() (Refresh: the user asks for the volume as it is now) drops what waits
// and ignores the answers of the walks under way. The destructor stops the walks under way at
// their next item and waits for them, so the window may close at any moment.
#pragma once

#include <QObject>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/dispatch.h"

namespace vendrel::ui {

class CatalogueSizes : public QObject {
    Q_OBJECT
  public:
    static constexpr unsigned kParallel = 2;

    // `main` is drained on this object's thread and outlives it.
    explicit CatalogueSizes(dispatch::MainQueue& main, QObject* parent = nullptr);
    ~CatalogueSizes() override;
    CatalogueSizes(const CatalogueSizes&) = delete;
    CatalogueSizes& operator=(const CatalogueSizes&) = delete;

    // Measures these bundles (install paths) in this order, in place of what waited; a bundle
    // walked now is not walked twice. The first walk starts from the event loop, after what
    // the window has already asked of it (the list's first paint).
    void measure(std::vector<std::string> installPaths);
    // Drops what waits, and the answers of the walks under way.
    void forget();
    // Nothing waits and no walk is under way.
    bool isIdle() const { return waiting_.empty() && running_ == 0; }

  signals:
    // On this object's thread. A bundle that could not be measured (gone since it was
    // listed) is not announced.
    void measured(const QString& installPath, quint64 bytes);

  private:
    // Shared with the walks, which may outlive a forget() but never this object.
    struct Shared {
        std::atomic<bool> stop{false};
    };
    void pump();
    void walked(const std::string& path, unsigned generation, std::optional<uint64_t> bytes);

    dispatch::MainQueue& main_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::deque<std::string> waiting_;
    // Paths walked now for the current generation; running_ also counts the walks whose
    // answers forget() made stale, for they still hold a thread.
    std::unordered_set<std::string> walking_;
    unsigned running_ = 0;
    unsigned generation_ = 0;
    bool pumpQueued_ = false;
    std::unique_ptr<dispatch::GlobalQueue> walkers_;
};

}  // namespace vendrel::ui
