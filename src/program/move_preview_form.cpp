/*
 * Lays a trial drawing of a move over the coordinate picture and takes it off again. One static
 * state holds the kept picture from BeginMovePreview to EndMovePreview, and each ShowMovePreview
 * between them starts again from that picture. Every way out goes through PutBack, which does
 * nothing unless a preview is drawn.
 */
#include "program/move_preview_form.h"

#include "geometry/preview_positions.h"
#include "model/figure.h"
#include "program/forms.h"
#include "scene/lesson_options.h"
#include "scene/move_preview.h"
#include "scene/scene_host.h"

namespace {

struct PreviewState {
    bool open = false;
    // Whether a preview lies over the kept picture now.
    bool drawn = false;
    PictureKeep kept;
};

PreviewState& Preview()
{
    static PreviewState state;
    return state;
}

void PutBack()
{
    PreviewState& p = Preview();
    if (!p.drawn) return;
    CurrentSceneHost().PutBackPicture(PictureId::Cood, p.kept);
    p.drawn = false;
}

} // namespace

void BeginMovePreview()
{
    // This must come before the state is replaced: the reset drops the kept picture, and a preview
    // still drawn could then not be removed.
    PutBack();
    Preview() = PreviewState{};
    if (!lessonAids.previewMove) return;
    Preview().open = true;
    Preview().kept = CurrentSceneHost().KeepPicture(PictureId::Cood);
}

bool ShowMovePreview(LessonMove kind, const std::vector<std::u16string>& texts, bool clockwise)
{
    PreviewState& p = Preview();
    if (!p.open) return false;
    // PutBack clears the drawn flag, so its old value is saved here. The flush below is needed
    // even when the boxes became unreadable and a preview merely disappeared.
    const bool was = p.drawn;
    PutBack();
    // A failed reading or an empty list of positions leaves the plain kept picture, since the old
    // preview is already gone.
    const LessonMoveFormRead read = ReadLessonMoveForm(kind, texts, clockwise);
    std::vector<Figure> positions;
    if (read.run) positions = PreviewPositions(CurrentFigure(), *read.run);
    if (!positions.empty()) {
        DrawMovePreview(positions, MarkerOf(read.run->move));
        p.drawn = true;
    }
    if (was || p.drawn) CurrentSceneHost().FlushPictures();
    return p.drawn;
}

void EndMovePreview()
{
    const bool was = Preview().drawn;
    PutBack();
    Preview() = PreviewState{};
    if (was) CurrentSceneHost().FlushPictures();
}

bool MovePreviewOpen() { return Preview().open; }
