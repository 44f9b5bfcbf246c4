#include "platform/render/pixels.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/chores.hpp"

namespace platform::render {
namespace {

constexpr double farthest = 1 << 28;
/// Edges that differ only by a rounding error must fall on the same side of a pixel's middle.
constexpr double nudge = 1e-6;
constexpr std::int64_t pixelsWorthAThread = 180'000;
constexpr unsigned mostThreads = 6;
constexpr std::size_t largeBlock = 1 << 20;
constexpr std::size_t mostBytesKept = 32 << 20;
/// Giving memory back holds up the threads that are taking more, as those of the next scene's pictures.
constexpr auto releaseDelay = std::chrono::milliseconds(250);

int floorOf(double value) {
    return static_cast<int>(std::floor(std::clamp(value, -farthest, farthest)));
}

unsigned coreCount() {
    static const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1U, mostThreads);
    return cores;
}

/// Large blocks that were given back, kept for the next ones of their size: clearing a block costs less
/// than taking fresh memory from the system, and most of a scene's backgrounds are of one size. The oldest
/// go back to the system, on a thread of their own and a moment later.
class LargeBlocks {
public:
    /// Never destroyed, so that pixels that outlast everything else can still go.
    static LargeBlocks& shared() {
        static LargeBlocks& blocks = *new LargeBlocks;
        return blocks;
    }

    /// Cleared.
    void* take(std::size_t bytes) {
        void* kept = takeKept(bytes);
        return kept ? std::memset(kept, 0, bytes) : std::calloc(1, bytes);
    }

    void give(void* data, std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        kept_.push_back({data, bytes});
        held_ += bytes;
        for (; held_ > mostBytesKept; kept_.pop_front()) {
            held_ -= kept_.front().bytes;
            releasing_.post(
                [data = kept_.front().data, when = std::chrono::steady_clock::now() + releaseDelay] {
                    std::this_thread::sleep_until(when);
                    std::free(data);
                });
        }
    }

private:
    struct Block {
        void* data;
        std::size_t bytes;
    };

    void* takeKept(std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        const auto same = std::ranges::find(kept_, bytes, &Block::bytes);
        if (same == kept_.end()) return nullptr;
        void* data = same->data;
        held_ -= bytes;
        kept_.erase(same);
        return data;
    }

    std::mutex mutex_;
    std::deque<Block> kept_;
    std::size_t held_ = 0;
    Chores releasing_;
};

/// Threads kept for the whole run, so that a frame's bands start no threads of their own. The thread that
/// hands out work takes its share too. Work handed out while the workers are busy, or by one of them, is
/// done at once by whoever hands it out.
class Workers {
public:
    /// Never destroyed: the workers wait to the end of the process.
    static Workers& shared() {
        static Workers& workers = *new Workers(coreCount() - 1);
        return workers;
    }

    void run(int count, const std::function<void(int)>& work) {
        const std::unique_lock busy(busy_, std::try_to_lock);
        if (!busy || isWorker || threads_ == 0) {
            for (int index = 0; index < count; ++index) work(index);
            return;
        }
        // Only as many workers as there are pieces for are woken.
        const unsigned wanted = std::min(threads_, static_cast<unsigned>(count - 1));
        {
            const std::scoped_lock lock(mutex_);
            work_ = &work;
            count_ = count;
            next_ = 0;
            seats_ = working_ = wanted;
        }
        for (unsigned worker = 0; worker < wanted; ++worker) wake_.notify_one();
        takeTurns(work, count);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return working_ == 0; });
        work_ = nullptr;
    }

private:
    explicit Workers(unsigned threads) : threads_(threads) {
        for (unsigned thread = 0; thread < threads; ++thread) std::thread([this] { serve(); }).detach();
    }

    void serve() {
        isWorker = true;
        std::unique_lock lock(mutex_);
        while (true) {
            // A wake-up may go to a worker that has already had its turn, or to none while all are busy;
            // whoever next finds a seat free takes it, so every seat is taken and the work handed back.
            wake_.wait(lock, [&] { return seats_ > 0; });
            --seats_;
            const auto* work = work_;
            const int count = count_;
            lock.unlock();
            takeTurns(*work, count);
            lock.lock();
            if (--working_ == 0) done_.notify_one();
        }
    }

    void takeTurns(const std::function<void(int)>& work, int count) {
        for (int index = next_++; index < count; index = next_++) work(index);
    }

    static thread_local bool isWorker;

    const unsigned threads_;
    std::mutex busy_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* work_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_ = 0;
    unsigned seats_ = 0;
    unsigned working_ = 0;
};

thread_local bool Workers::isWorker = false;

/// For each corner of the squares of `cell` pixels a side, how many of the squares above and to its left
/// hold a pixel that `counts` picks: one more column and row than there are squares.
template <typename Counts>
std::shared_ptr<const std::vector<std::int32_t>> squaresCounted(const Pixels& pixels, int cell,
                                                                Counts counts) {
    const int columns = (pixels.width() + cell - 1) / cell;
    const int rows = (pixels.height() + cell - 1) / cell;
    const auto across = static_cast<std::size_t>(columns) + 1;
    auto counted = std::make_shared<std::vector<std::int32_t>>(across * (static_cast<std::size_t>(rows) + 1));
    // Which squares of each row count, gathered a row of pixels at a time.
    std::vector<std::uint8_t> counting(static_cast<std::size_t>(columns));
    for (int row = 0; row < rows; ++row) {
        std::ranges::fill(counting, 0);
        for (int y = row * cell; y < std::min((row + 1) * cell, pixels.height()); ++y) {
            const std::uint32_t* const line = pixels.row(y);
            for (int x = 0; x < pixels.width(); ++x) counting[x / cell] |= counts(line[x]) ? 1 : 0;
        }
        std::int32_t alongRow = 0;
        for (int column = 0; column < columns; ++column) {
            alongRow += counting[column];
            const std::size_t at = (row + 1) * across + column + 1;
            (*counted)[at] = (*counted)[at - across] + alongRow;
        }
    }
    return counted;
}

/// How many of the squares that `rect`, within the pixels, touches are counted in `counted`.
std::int32_t countedWithin(const std::vector<std::int32_t>& counted, int width, int cell, const Rect& rect) {
    const auto across = static_cast<std::size_t>((width + cell - 1) / cell) + 1;
    const auto at = [&](int column, int row) { return counted[row * across + column]; };
    const int left = rect.left / cell, top = rect.top / cell;
    const int right = (rect.right + cell - 1) / cell, bottom = (rect.bottom + cell - 1) / cell;
    return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
}

}  // namespace

Rect Rect::nearest(const Area& area) {
    const auto round = [](double edge) { return floorOf(edge + 0.5 + nudge); };
    const int left = round(area.left());
    const int top = round(area.top());
    return {left, top, std::max(left + 1, round(area.right())), std::max(top + 1, round(area.bottom()))};
}

Rect Rect::around(const Area& area) {
    return {floorOf(area.left()), floorOf(area.top()), floorOf(area.right()) + 1, floorOf(area.bottom()) + 1};
}

Rect Rect::operator&(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Rect Rect::operator|(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Pixels::Pixels(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), data_(nullptr, {}) {
    const std::size_t bytes = static_cast<std::size_t>(height_) * stride();
    data_ = {static_cast<std::uint32_t*>(bytes < largeBlock ? std::calloc(1, bytes)
                                                            : LargeBlocks::shared().take(bytes)),
             Release{bytes}};
    if (!data_) throw std::bad_alloc();
}

Pixels::Pixels(std::uint32_t* memory, int width, int height)
    : width_(width), height_(height), data_(memory, Release{0, false}) {}

void Pixels::Release::operator()(std::uint32_t* data) const {
    if (!owned) return;
    if (bytes < largeBlock)
        std::free(data);
    else
        LargeBlocks::shared().give(data, bytes);
}

const std::vector<Rect>& Pixels::ink() const {
    if (ink_) return *ink_;
    auto ink = std::make_shared<std::vector<Rect>>();
    for (int top = 0; top < height_; top += inkCell) {
        const int bottom = std::min(top + inkCell, height_);
        const auto inked = [&](int left) {
            if (opaque) return true;
            const int right = std::min(left + inkCell, width_);
            for (int y = top; y < bottom; ++y)
                for (const std::uint32_t pixel : std::span(row(y) + left, row(y) + right))
                    if (pixel != 0) return true;
            return false;
        };
        for (int left = 0; left < width_; left += inkCell) {
            if (!inked(left)) continue;
            const Rect cell{left, top, std::min(left + inkCell, width_), bottom};
            if (!ink->empty() && ink->back().top == top && ink->back().right == left)
                ink->back().right = cell.right;
            else
                ink->push_back(cell);
        }
    }
    ink_ = std::move(ink);
    return *ink_;
}

bool Pixels::inkedWithin(const Rect& rect) const {
    const Rect within = rect & this->rect();
    if (within.empty()) return false;
    if (opaque) return true;
    if (!inked_) inked_ = squaresCounted(*this, inkGrain, [](std::uint32_t pixel) { return pixel != 0; });
    return countedWithin(*inked_, width_, inkGrain, within) != 0;
}

void Pixels::findSolid() const {
    if (unsolid_ || opaque) return;
    unsolid_ = squaresCounted(*this, solidCell, [](std::uint32_t pixel) { return pixel >> 24U != 0xFFU; });
}

namespace {

/// The most that the change from `before` to `at` changes again from `at` to `after`, channel by channel.
__attribute__((target_clones("avx2", "default"))) int mostBend(const std::uint8_t* __restrict before,
                                                               const std::uint8_t* __restrict at,
                                                               const std::uint8_t* __restrict after,
                                                               std::size_t bytes) {
    int most = 0;
    for (std::size_t index = 0; index < bytes; ++index)
        most = std::max(most, std::abs(before[index] - 2 * at[index] + after[index]));
    return most;
}

}  // namespace

bool Pixels::soft() const {
    if (soft_) return *soft_;
    const auto bytes = [](const std::uint32_t* pixels) {
        return reinterpret_cast<const std::uint8_t*>(pixels);
    };
    const auto bentAt = [&](int y) {
        const std::uint8_t* here = bytes(row(y));
        if (width_ >= 3 &&
            mostBend(here, here + 4, here + 8, static_cast<std::size_t>(width_ - 2) * 4) > softBend)
            return true;
        return y > 0 && y + 1 < height_ &&
               mostBend(bytes(row(y - 1)), here, bytes(row(y + 1)), static_cast<std::size_t>(width_) * 4) >
                   softBend;
    };
    bool soft = true;
    for (int y = 0; y < height_ && soft; ++y) soft = !bentAt(y);
    soft_ = soft;
    return soft;
}

bool Pixels::solidWithin(const Rect& rect) const {
    if (rect.empty()) return true;
    if ((rect & this->rect()) != rect) return false;
    if (opaque) return true;
    findSolid();
    return countedWithin(*unsolid_, width_, solidCell, rect) == 0;
}

const std::vector<Rect>& Pixels::solidTiles(int phaseAcross, int phaseDown) const {
    if (solidTiles_ && solidTiles_->phaseAcross == phaseAcross && solidTiles_->phaseDown == phaseDown)
        return solidTiles_->tiles;
    auto solid = std::make_shared<SolidTiles>(SolidTiles{phaseAcross, phaseDown, {}});
    // Only squares wholly within the pixels can be opaque throughout.
    const int firstColumn = phaseAcross == 0 ? 0 : 1, firstRow = phaseDown == 0 ? 0 : 1;
    for (int row = firstRow; (row + 1) * solidTile - phaseDown <= height_; ++row) {
        for (int column = firstColumn; (column + 1) * solidTile - phaseAcross <= width_; ++column) {
            const Rect square = Rect{0, 0, solidTile, solidTile}.moved(column * solidTile - phaseAcross,
                                                                       row * solidTile - phaseDown);
            if (!solidWithin(square)) continue;
            auto& tiles = solid->tiles;
            if (!tiles.empty() && tiles.back().top == row && tiles.back().right == column)
                ++tiles.back().right;
            else
                tiles.push_back({column, row, column + 1, row + 1});
        }
    }
    solidTiles_ = std::move(solid);
    return solidTiles_->tiles;
}

bool hasWideVectors() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

std::uint32_t pixelOf(const Color& color) {
    const auto byte = [&](double level) {
        return static_cast<std::uint32_t>(
            std::lround(std::clamp(level, 0.0, 1.0) * std::clamp(color.alpha, 0.0, 1.0) * 255));
    };
    return byte(1) << 24U | byte(color.red) << 16U | byte(color.green) << 8U | byte(color.blue);
}

void inBands(const Rect& rect, const std::function<void(const Rect&)>& work) {
    const int count =
        static_cast<int>(std::clamp<std::int64_t>(rect.pixelCount() / pixelsWorthAThread, 1, coreCount()));
    if (count == 1) return work(rect);
    inParallel(count, [&](int index) {
        work({rect.left, rect.top + rect.height() * index / count, rect.right,
              rect.top + rect.height() * (index + 1) / count});
    });
}

void inParallel(int count, const std::function<void(int)>& work) {
    if (count > 1)
        Workers::shared().run(count, work);
    else if (count == 1)
        work(0);
}

}  // namespace platform::render
