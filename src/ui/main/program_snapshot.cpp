#include "ui/main/program_snapshot.h"

#include "display/display_areas.h"
#include "display/display_state.h"
#include "display/formula_panel.h"

#include <cstring>

namespace {

SnapshotView& View()
{
    static SnapshotView view;
    return view;
}

bool SameBits(const std::array<Zahyo, MAXCHOUTEN>& a, const std::array<Zahyo, MAXCHOUTEN>& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(Zahyo) * MAXCHOUTEN) == 0;
}

} // namespace

bool ProgramSnapshot::SameAs(const ProgramSnapshot& o) const
{
    return SameBits(vertices, o.vertices) && count == o.count && wire == o.wire &&
           SameBits(savedVertices, o.savedVertices) && savedCount == o.savedCount &&
           savedWire == o.savedWire && dim == o.dim && showNames == o.showNames &&
           cood.SameAs(o.cood) && shiki.SameAs(o.shiki) && panelLines == o.panelLines &&
           listRow == o.listRow && title == o.title;
}

ProgramSnapshot TakeSnapshot()
{
    ProgramSnapshot s;
    s.vertices = gChouten;
    s.count = gChoutenCount;
    s.wire = gWire;
    s.savedVertices = gChoutenSave;
    s.savedCount = gChoutenCountSave;
    s.savedWire = gWireSave;
    s.dim = gDim;
    s.showNames = gShowNames;
    s.cood = SavePicture(CoodArea());
    s.shiki = SavePicture(ShikiArea());
    s.panelLines = FormulaPanelLines();
    if (View().listRow) s.listRow = View().listRow();
    if (View().title) s.title = View().title();
    return s;
}

void RestoreSnapshot(const ProgramSnapshot& s)
{
    gChouten = s.vertices;
    gChoutenCount = s.count;
    gWire = s.wire;
    gChoutenSave = s.savedVertices;
    gChoutenCountSave = s.savedCount;
    gWireSave = s.savedWire;
    gDim = s.dim;
    gShowNames = s.showNames;
    RestorePicture(CoodArea(), s.cood);
    RestorePicture(ShikiArea(), s.shiki);
    RestoreFormulaPanelLines(s.panelLines);
    if (View().show) View().show(s);
}

void SetSnapshotView(SnapshotView view) { View() = std::move(view); }
