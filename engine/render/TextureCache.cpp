#include "engine/render/TextureCache.h"

namespace eng {

const CachedTexture* TextureCache::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
}

const CachedTexture& TextureCache::insert(const std::string& key, CachedTexture value) {
    if (auto it = index_.find(key); it != index_.end()) {
        destroy(it->second->second);
        it->second->second = value;
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }
    while (index_.size() >= capacity_) {
        destroy(order_.back().second);
        index_.erase(order_.back().first);
        order_.pop_back();
        ++evictions_;
    }
    order_.emplace_front(key, value);
    index_[key] = order_.begin();
    return order_.front().second;
}

void TextureCache::clear() {
    for (auto& e : order_) destroy(e.second);
    order_.clear();
    index_.clear();
}

void TextureCache::destroy(CachedTexture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.extra) SDL_DestroyTexture(t.extra);
    t = {};
}

}  // namespace eng
