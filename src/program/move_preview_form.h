#pragma once

#include "geometry/lesson_moves.h"

#include <string>
#include <vector>

// 動かす前に見る: while a dialog of 点や直線を決めて移動 is open with the aid on, the positions its
// boxes would give are drawn over the coordinate area (scene/move_preview.h) and follow every
// change. The picture as the dialog opened is kept through the scene's host and put back on each
// change and as the dialog closes, so that キャンセル leaves no trace and ＯＫ runs on the picture
// as it was. Nothing enters the history; with the aid off nothing is kept or drawn.

// A dialog opens: keeps the coordinate area's picture when the aid is on.
void BeginMovePreview();
// The dialog's boxes now, as its ＯＫ would read them (forms.h: strictly, clockwise in 2D): the
// kept picture put back, then the positions drawn over it. False, nothing drawn and nothing said,
// while a box cannot be read, the move would be refused, or no dialog began with the aid on.
bool ShowMovePreview(LessonMove kind, const std::vector<std::u16string>& texts, bool clockwise);
// The dialog closes (by any way): the kept picture put back and let go.
void EndMovePreview();
// True between BeginMovePreview with the aid on and EndMovePreview.
bool MovePreviewOpen();
