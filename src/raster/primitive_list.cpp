#include "raster/primitive_list.h"

void PrimitiveList::Clear()
{
    sealed_.clear();
    open_.reset();
}

std::size_t PrimitiveList::Count() const
{
    return sealed_.size() * kChunkSize + (open_ ? open_->size() : 0);
}

bool PrimitiveList::Append(const DrawPrimitive& prim)
{
    const DrawPrimitive* last = nullptr;
    if (open_ && !open_->empty()) last = &open_->back();
    else if (!sealed_.empty()) last = &sealed_.back()->back();
    if (last && *last == prim) return false;

    if (!open_) {
        open_ = std::make_shared<Chunk>();
        open_->reserve(kChunkSize);
    } else if (open_.use_count() > 1) {
        // A copy shares the open chunk: it keeps its version, this list writes to a new one.
        open_ = std::make_shared<Chunk>(*open_);
    }
    open_->push_back(prim);
    if (open_->size() == kChunkSize) {
        sealed_.push_back(std::move(open_));
        open_.reset();
    }
    return true;
}
