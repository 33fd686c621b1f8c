#include "web/session.h"

#include "geometry/composite.h"
#include "geometry/curriculum.h"
#include "geometry/exercise.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_file.h"
#include "model/figure_index.h"
#include "platform/message_box.h"
#include "scene/axes.h"
#include "scene/figure_render.h"
#include "scene/formula_panel.h"
#include "scene/lesson_options.h"
#include "view/display_state.h"

namespace {

std::vector<std::u16string>& Titles()
{
    static std::vector<std::u16string> titles;
    return titles;
}

void StartProgramState()
{
    StartFigureState();
    StartDisplayState();
    StartLessonOptions();
    ForgetDrawnPositions();
    StartTransformParameters();
    StartCompositeParameters();
    StartCurriculumParameters();
    StartExerciseState();
    SetDiscsSelected(true);
}

void ClearScreen(bool noAsk)
{
    if (!noAsk && ShowMessage(u"画面を消してもいいですか。", u"確認", MsgButtons::YesNo,
                              MsgIcon::Question) != MsgAnswer::Yes)
        return;
    DrawAxes();
}

// After a figure was read: the mode that fits it, the message of vertices left out, a fresh
// frame with the figure, and the caption on the panel's second row.
void ShowReadFigure(const std::u16string& caption)
{
    gDim = FigureIsFlat() ? 2 : 3;
    ShowVerticesLeftOut();
    // Another figure ends the exercise: its target belonged to the figure before.
    StartExerciseState();
    ForgetDrawnPositions();
    ClearScreen(true);
    DrawFigure();
    ClearFormulaPanel();
    PrintAt(0, 1, caption);
}

} // namespace

void StartSession()
{
    StartProgramState();
    Titles().clear();
    LoadFigureIndex([](const std::u16string& title) { Titles().push_back(title); });
    ShowPrompt(u"通過点");
    if (!Titles().empty()) ShowFigure(0);
}

const std::vector<std::u16string>& FigureTitles() { return Titles(); }

bool ShowFigure(int row)
{
    if (row < 0 || row >= static_cast<int>(Titles().size())) return false;
    if (!LoadSelectedFigure(row)) return false;
    ShowReadFigure(Titles()[static_cast<std::size_t>(row)]);
    return true;
}

void RedrawFigure()
{
    ClearScreen(true);
    DrawFigure();
}

void ClearPicture() { ClearScreen(false); }

DisplayOptions CurrentDisplayOptions()
{
    return {gDim, gShowNames != kFalse, gClearEach != kFalse, DiscsSelected()};
}

void SetDisplayMode(int dim) { gDim = static_cast<int16_t>(dim == 2 ? 2 : 3); }
void SetShowNames(bool on) { gShowNames = on ? kTrue : kFalse; }
void SetClearEach(bool on) { gClearEach = on ? kTrue : kFalse; }
void SetDiscs(bool on) { SetDiscsSelected(on); }
