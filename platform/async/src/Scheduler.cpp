/*
 * Turns waits into tasks that the main loop completes. Start records a wait in a heap, frame
 * bucket or list, and the three phase handlers later collect what is due and finish it, which
 * resumes the awaiting coroutines on the loop's stack. A wait counts as pending while its
 * scheduler pointer is set; clearing that pointer withdraws it at once, and the container entry is
 * skipped and dropped later. Resumed code can start, cancel or drop other waits, so each walk
 * checks Pending again just before it touches a node.
 */
#include "Scheduler.h"

#include <algorithm>

#include "platform/async/detail/LoopAnchor.h"

namespace platform::async::detail {

namespace {

// std::push_heap keeps the greatest first; "later" puts the earliest deadline on top, equal
// deadlines in start order.
bool Later(const auto& a, const auto& b) {
    // With entries (2.0, seq 5), (2.0, seq 3) and (1.5, seq 9), the one at 1.5 comes out first,
    // then seq 3, then seq 5.
    return a.key > b.key || (a.key == b.key && a.seq > b.seq);
}

}  // namespace

void WaitState::OnAbandoned() noexcept {
    if (scheduler != nullptr) scheduler->Withdraw(*this);
}

// shared_from_this needs the anchor to be owned by a shared_ptr already, so the scheduler cannot
// be built inside the anchor's constructor.
Scheduler::Scheduler(loop::MainLoop& loop, LoopAnchor& anchor)
    : _loop(loop), _anchor(anchor.shared_from_this()) {
    _continuations = _loop.Add(loop::Phase::Continuations, [this] { RunContinuations(); });
    _endOfUpdatePhase = _loop.Add(loop::Phase::EndOfUpdate, [this] {
        if (!_closing) RunQueue(_endOfUpdate, _spare);
    });
    _endOfFramePhase = _loop.Add(loop::Phase::EndOfFrame, [this] {
        if (!_closing) RunQueue(_endOfFrame, _spare);
    });
}

Scheduler::~Scheduler() {
    // The handlers capture this, so they must leave the loop before the members they use are
    // destroyed.
    _loop.Remove(_continuations);
    _loop.Remove(_endOfUpdatePhase);
    _loop.Remove(_endOfFramePhase);
}

// The token comes down the public waits by value, each moving it on; taking a reference here would
// only push the copy up into every one of them.
Task<> Scheduler::Start(WaitKind kind, double key, std::function<bool()> predicate, bool until,
                        // NOLINTNEXTLINE(performance-unnecessary-value-param)
                        CancellationToken token) {
    auto node = std::make_shared<WaitState>(_anchor);
    Task<> task(node);
    // A wait refused here is returned already cancelled and never enters a container, so neither a
    // phase handler nor Shutdown has to deal with it.
    if (_closing || token.IsCancellationRequested()) {
        node->FinishCanceled();
        return task;
    }
    node->kind = kind;
    node->key = key;
    node->seq = _nextSeq++;
    node->predicate = std::move(predicate);
    node->until = until;
    node->scheduler = this;
    // A body resumed by RunContinuations may start its next wait at once. Holding it back keeps
    // the predicate list stable during the walk and gives the new wait its first check in a later
    // pass. The two end-of-phase queues are not walked there, so they can take the node directly.
    if (_inContinuations && kind != WaitKind::EndOfUpdate && kind != WaitKind::EndOfFrame) {
        _incoming.push_back(node);
    } else {
        Place(node);
    }
    if (token.CanBeCanceled()) {
        // The node owns the registration, so a strong pointer in the callback could keep the wait
        // alive after its last handle went. By the time the posted step runs, the wait may be gone
        // or finished; the lock and the scheduler check cover both.
        std::weak_ptr<WaitState> weak = node;
        auto anchor = _anchor;
        // The callback may run on any thread; the wait itself is only touched on the loop's.
        node->registration = token.Register([weak, anchor] {
            anchor->RunOnLoop([weak] {
                auto n = weak.lock();
                if (n && n->scheduler != nullptr) n->scheduler->Cancel(*n);
            });
        });
    }
    return task;
}

Scheduler::Heap* Scheduler::HeapOf(WaitKind kind) {
    switch (kind) {
        case WaitKind::Real:
            return &_realHeap;
        case WaitKind::Game:
            return &_gameHeap;
        default:
            return nullptr;
    }
}

void Scheduler::Place(std::shared_ptr<WaitState> node) {
    if (auto* heap = HeapOf(node->kind)) {
        node->inHeap = true;
        const double key = node->key;
        // Key and sequence are read out first because the node is moved from while the entry is
        // built.
        const auto seq = node->seq;
        heap->push_back(HeapEntry{key, seq, std::move(node)});
        std::push_heap(heap->begin(), heap->end(),
                       [](const HeapEntry& a, const HeapEntry& b) { return Later(a, b); });
        return;
    }
    switch (node->kind) {
        case WaitKind::Frame:
            node->inHeap = true;
            ++_inFrameBuckets;
            {
                auto [it, added] = _frameBuckets.try_emplace(static_cast<std::uint64_t>(node->key));
                if (added) it->second = std::move(_spareBucket);  // reuse last frame's capacity
                it->second.push_back(std::move(node));
            }
            break;
        case WaitKind::Predicate:
            _predicates.push_back(std::move(node));
            break;
        case WaitKind::EndOfUpdate:
            _endOfUpdate.push_back(std::move(node));
            break;
        case WaitKind::EndOfFrame:
            _endOfFrame.push_back(std::move(node));
            break;
        default:
            break;
    }
}

// Safe to repeat: a second call sees the node is no longer pending and returns, so the dead count
// rises once per node. The pointer is cleared first because destroying the predicate's captures
// may run code that comes back here. A heap or bucket entry stays behind until it falls due or
// CompactHeaps removes it.
void Scheduler::Withdraw(WaitState& node) noexcept {
    if (!Pending(node)) return;
    node.scheduler = nullptr;
    if (node.inHeap) ++_deadInHeaps;
    node.predicate = nullptr;
    node.registration.Dispose();
}

void Scheduler::Resume(WaitState& node) {
    node.scheduler = nullptr;
    node.predicate = nullptr;
    node.registration.Dispose();
    node.Finish(TaskStatus::Succeeded, nullptr);
}

// Withdraws before finishing, since finishing resumes awaiters, and they must find this wait
// already out of the scheduler.
void Scheduler::Cancel(WaitState& node) {
    Withdraw(node);
    node.FinishCanceled();
}

void Scheduler::PopDue(Heap& heap, double limit, Nodes& out) {
    while (!heap.empty() && heap.front().key <= limit) {
        std::pop_heap(heap.begin(), heap.end(),
                      [](const HeapEntry& a, const HeapEntry& b) { return Later(a, b); });
        auto node = std::move(heap.back().node);
        heap.pop_back();
        node->inHeap = false;
        if (Pending(*node)) {
            out.push_back(std::move(node));
        } else {
            Dropped();
        }
    }
}

void Scheduler::PopDueFrames(std::uint64_t frame, Nodes& out) {
    // Takes every bucket up to the given frame, not just the matching one, so a skipped frame
    // number strands nothing: at frame 12, buckets 10 and 12 are both emptied, in that order.
    while (!_frameBuckets.empty() && _frameBuckets.begin()->first <= frame) {
        Nodes bucket = std::move(_frameBuckets.begin()->second);
        _frameBuckets.erase(_frameBuckets.begin());
        _inFrameBuckets -= bucket.size();
        for (auto& node : bucket) {
            node->inHeap = false;
            if (Pending(*node)) {
                out.push_back(std::move(node));
            } else {
                Dropped();
            }
        }
        bucket.clear();
        if (bucket.capacity() > _spareBucket.capacity()) _spareBucket = std::move(bucket);
    }
}

void Scheduler::Dropped() noexcept {
    if (_deadInHeaps > 0) --_deadInHeaps;
}

void Scheduler::RunContinuations() {
    if (_closing) return;
    _inContinuations = true;
    Nodes batch = std::move(_batch);
    batch.clear();
    // Everything due is gathered before anything resumes, in a fixed order: frame waits, then
    // real-time, then game-time ones.
    PopDueFrames(_loop.FrameCount(), batch);
    PopDue(_realHeap, _loop.RealTime() + loop::TimeEpsilon, batch);
    PopDue(_gameHeap, _loop.GameTime() + loop::TimeEpsilon, batch);
    // A resumed body may withdraw or cancel waits further down the batch; they are skipped.
    for (auto& node : batch) {
        if (Pending(*node)) Resume(*node);
    }
    batch.clear();
    _batch = std::move(batch);

    // New predicate waits go to _incoming during the walk, so the list does not grow under us.
    for (std::size_t i = 0; i < _predicates.size(); ++i) {
        // A copy, not a reference: a predicate that leads to Shutdown empties the list, and the
        // node must outlive that.
        std::shared_ptr<WaitState> node = _predicates[i];
        if (!Pending(*node)) continue;
        bool done = false;
        // Held here while it runs: a predicate that stops the task waiting on it withdraws the
        // wait, which must not destroy the function under its own call.
        std::function<bool()> predicate = std::move(node->predicate);
        try {
            // WaitUntil passes until as true and WaitWhile as false, so a WaitWhile predicate
            // returning false gives false == false and ends the wait.
            done = predicate() == node->until;
        } catch (...) {
            Withdraw(*node);
            node->FinishError(std::current_exception());
            continue;
        }
        if (Pending(*node)) node->predicate = std::move(predicate);
        if (done && Pending(*node)) Resume(*node);
    }
    // Finished entries are erased only after the walk, so that indices do not shift during it.
    std::erase_if(_predicates, [this](const std::shared_ptr<WaitState>& n) { return !Pending(*n); });

    _inContinuations = false;
    Nodes incoming = std::move(_incoming);
    _incoming.clear();
    for (auto& node : incoming) {
        if (Pending(*node)) Place(std::move(node));
    }
    CompactHeaps();
}

void Scheduler::RunQueue(Nodes& queue, Nodes& spare) {
    // Waits started during this walk land in the emptied queue: the next frame's walk.
    Nodes batch = std::move(spare);
    batch.clear();
    batch.swap(queue);
    for (auto& node : batch) {
        if (Pending(*node)) Resume(*node);
    }
    batch.clear();
    spare = std::move(batch);
}

void Scheduler::CompactHeaps() {
    const std::size_t total = _inFrameBuckets + _realHeap.size() + _gameHeap.size();
    // Compacts only when at least 256 entries are dead and they make up half or more of the total.
    // With 300 dead, a total of 500 is rebuilt (600 >= 500), while 700 is left alone (600 < 700).
    if (_deadInHeaps < 256 || _deadInHeaps * 2 < total) return;
    for (auto it = _frameBuckets.begin(); it != _frameBuckets.end();) {
        std::erase_if(it->second, [this](const std::shared_ptr<WaitState>& n) {
            if (Pending(*n)) return false;
            n->inHeap = false;
            return true;
        });
        it = it->second.empty() ? _frameBuckets.erase(it) : std::next(it);
    }
    _inFrameBuckets = 0;
    for (const auto& [frame, bucket] : _frameBuckets)
        _inFrameBuckets += bucket.size();
    for (Heap* heap : {&_realHeap, &_gameHeap}) {
        std::erase_if(*heap, [this](const HeapEntry& e) {
            if (Pending(*e.node)) return false;
            e.node->inHeap = false;
            return true;
        });
        // Erasing from the middle breaks the heap order that push_heap and pop_heap rely on, so it
        // is rebuilt here.
        std::make_heap(heap->begin(), heap->end(),
                       [](const HeapEntry& a, const HeapEntry& b) { return Later(a, b); });
    }
    _deadInHeaps = 0;
}

void Scheduler::Shutdown() noexcept {
    // Set before anything is cancelled, so a wait started by a destructor during the shutdown is
    // returned cancelled instead of landing in a container.
    _closing = true;
    Nodes all;
    for (auto& [frame, bucket] : _frameBuckets) {
        for (auto& n : bucket)
            all.push_back(std::move(n));
    }
    _frameBuckets.clear();
    _inFrameBuckets = 0;
    for (Heap* heap : {&_realHeap, &_gameHeap}) {
        // The arguments to Later are swapped to sort the earliest deadline first, so waits of one
        // clock end in the order they would have come due.
        std::sort(heap->begin(), heap->end(),
                  [](const HeapEntry& a, const HeapEntry& b) { return Later(b, a); });
        for (auto& e : *heap)
            all.push_back(std::move(e.node));
        heap->clear();
    }
    for (Nodes* nodes : {&_incoming, &_predicates, &_endOfUpdate, &_endOfFrame}) {
        for (auto& n : *nodes)
            all.push_back(std::move(n));
        nodes->clear();
    }
    _deadInHeaps = 0;
    for (auto& node : all) {
        // Cleared before Withdraw, which would otherwise count the node as dead in containers that
        // are already empty.
        node->inHeap = false;
        if (!Pending(*node)) continue;
        Withdraw(*node);
        node->StopCanceled();
    }
}

}  // namespace platform::async::detail
