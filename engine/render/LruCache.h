#pragma once
// Entries by key, least recently used out first, held to a number of entries and to a number of
// bytes (each entry says its own size). The entry just stored always stays, even alone over the byte
// budget, since its caller is about to use it. An evicted entry is handed to the eviction callback
// before it goes, so an owner can free what it holds.
//
//   eng::LruCache<Picture> cache(512, 32 << 20, [](Picture& p) { p.release(); });
//   if (const Picture* hit = cache.find(key)) ...;
//   cache.insert(key, make(), bytesOfIt);

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace eng {

template <class V>
class LruCache {
  public:
    static constexpr size_t kNoByteLimit = static_cast<size_t>(-1);
    using Evict = std::function<void(V&)>;

    explicit LruCache(size_t capacity, size_t byteBudget = kNoByteLimit, Evict evict = {})
        : capacity_(capacity < 1 ? 1 : capacity), byteBudget_(byteBudget), evict_(std::move(evict)) {}
    ~LruCache() { clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The entry for key (now the most recent), or null.
    V* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &std::get<1>(*it->second);
    }
    // Stores (or replaces) an entry of `bytes` bytes; older ones go while the cache is over either bound.
    V& insert(const std::string& key, V value, size_t bytes) {
        if (auto it = index_.find(key); it != index_.end()) {
            bytes_ -= std::get<2>(*it->second);
            if (evict_) evict_(std::get<1>(*it->second));
            *it->second = {key, std::move(value), bytes};
            order_.splice(order_.begin(), order_, it->second);
        } else {
            order_.emplace_front(key, std::move(value), bytes);
            index_[key] = order_.begin();
        }
        bytes_ += bytes;
        while (index_.size() > capacity_ || (bytes_ > byteBudget_ && index_.size() > 1)) evictOldest();
        return std::get<1>(order_.front());
    }
    void clear() {
        if (evict_)
            for (auto& e : order_) evict_(std::get<1>(e));
        order_.clear();
        index_.clear();
        bytes_ = 0;
    }

    size_t size() const { return index_.size(); }
    size_t capacity() const { return capacity_; }
    size_t bytes() const { return bytes_; }
    size_t byteBudget() const { return byteBudget_; }
    size_t evictions() const { return evictions_; }

  private:
    using Entry = std::tuple<std::string, V, size_t>;

    void evictOldest() {
        Entry& last = order_.back();
        bytes_ -= std::get<2>(last);
        if (evict_) evict_(std::get<1>(last));
        index_.erase(std::get<0>(last));
        order_.pop_back();
        ++evictions_;
    }

    size_t capacity_;
    size_t byteBudget_;
    Evict evict_;
    size_t bytes_ = 0;
    size_t evictions_ = 0;
    std::list<Entry> order_;  // most recent first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace eng
