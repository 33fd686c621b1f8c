#pragma once

// The lesson aids beyond the buttons, each a checkable entry of the context menu, all off at
// start: off, the pictures and the panel are exactly those of the buttons alone.
struct LessonOptions {
    // Join each vertex to where it was at the previous drawn position (対応する点を結ぶ).
    bool joinPoints = false;
    // Name the vertices of a moved figure A′, B′, … (頂点の名前に ′).
    bool primeNames = false;
    // After a run, tell after how many steps the figure came back (もとに戻る回数).
    bool showPeriod = false;
    // After each move, name the single move from the figure as read to where it is now
    // (1 回の移動でいうと).
    bool oneMove = false;
    // いろいろ also turns by 45°, 60° and 120°, whose targets leave the grid (45°・60°・120° の回転も).
    bool moreTurns = false;
    // Before each drawn position, show the move itself as a motion (動きを見せる).
    bool showMotion = false;
    // A move's dialog draws the positions it would give before ＯＫ (動かす前に見る).
    bool previewMove = false;

    bool operator==(const LessonOptions&) const = default;
};

extern LessonOptions lessonAids;

// All off.
void StartLessonOptions();
