#pragma once

#include "raster/draw_primitive.h"

#include <cstddef>
#include <memory>
#include <vector>

// The drawing calls of a picture, oldest first, as every front end fills it. A primitive equal to
// the one just before it is not stored again (plain copy makes drawing it twice the same as once).
// Full chunks are immutable and shared between copies, so a copy costs a few pointers.
class PrimitiveList {
public:
    static constexpr std::size_t kChunkSize = 512;

    void Clear();
    // Appends prim; false when it equals the last one and was not stored.
    bool Append(const DrawPrimitive& prim);
    std::size_t Count() const;

    // Calls f for each stored primitive, oldest first.
    template <class F>
    void ForEach(F&& f) const
    {
        for (const auto& c : sealed_)
            for (const DrawPrimitive& prim : *c) f(prim);
        if (open_)
            for (const DrawPrimitive& prim : *open_) f(prim);
    }

private:
    using Chunk = std::vector<DrawPrimitive>;

    std::vector<std::shared_ptr<const Chunk>> sealed_;
    std::shared_ptr<Chunk> open_;
};
