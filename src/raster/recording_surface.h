#pragma once

#include "raster/primitive_list.h"
#include "raster/surface.h"

#include <utility>

// A surface that keeps what it is given as a list of primitives since its last erase, as a front
// end without a desktop's picture area keeps its pictures (the page, the core's tests); the core's
// rasteriser draws the list.
class RecordingSurface : public Surface {
public:
    using Surface::Surface;

    const PrimitiveList& List() const { return list_; }
    // Puts back a picture kept before (its drawing state is put back with SetState).
    void PutBack(PrimitiveList list) { list_ = std::move(list); }
    // How often the picture was erased.
    int Erasures() const { return erasures_; }

protected:
    void Erase() override;
    void Draw(const DrawPrimitive& prim) override;

private:
    PrimitiveList list_;
    int erasures_ = 0;
};
