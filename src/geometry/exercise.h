#pragma once

#include "geometry/move.h"
#include "model/figure.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// 練習問題: the figure is to be moved onto a target, the figure moved by a random transformation
// of the lesson with values a pupil can find (whole-number vectors, centres and lines).

enum class ExerciseKind { Translation, Rotation, Reflection, Mixed };

// One move of an exercise, in the terms of the lesson's commands (curriculum.h).
struct ExerciseMove {
    enum class Type : std::uint8_t { Vector, Turn, Mirror };
    Type type = Type::Vector;
    float a = 0,
          b = 0; // Vector: (a, b, 0); Turn: the centre (a, b, 0); Mirror: the line's first point
    float c = 0, d = 0; // Mirror: the line's second point
    float angle = 0; // Turn: degrees, counter-clockwise
    // The move as its lesson command makes it.
    Move AsMove() const;

    bool operator==(const ExerciseMove&) const = default;
};

// The exercise in progress, part of what undo puts back.
struct Exercise {
    bool running = false;
    ExerciseKind kind = ExerciseKind::Translation;
    std::vector<ExerciseMove> moves; // what made the target: one move, two for いろいろ
    std::array<Zahyo, MAXCHOUTEN> start{};
    std::array<Zahyo, MAXCHOUTEN> target{};
    int16_t count = 0;
    std::u16string wire;
    int steps = 0; // commands applied since the start
    bool solved = false; // the figure has reached the target
    bool answerShown = false; // 答えを見る was used: no success is announced
    Affine startMoves; // the moves since the figure was read, at the start

    // The vertices bit for bit, as the snapshots compare the figure.
    bool operator==(const Exercise& other) const;
};

// The program-wide exercise; not running at start.
Exercise& CurrentExercise();
void StartExerciseState();

// "平行移動", "回転移動", "対称移動", "いろいろ".
std::u16string ExerciseKindName(ExerciseKind kind);

// Chooses moves of kind (random_choice.h) whose image of the current figure has every vertex
// inView and is not the figure itself (not every target vertex on a vertex of the figure), the
// position after the first of two moves inView as well, and starts the exercise with that
// target. The turns are by 90° and 180°, so a figure on grid points has its target on grid
// points; moreTurns lets いろいろ turn by 45°, 60° and 120° as well. False, nothing changed, when
// a figure of no vertices or too large a figure leaves no such target; the caller tells the user.
bool ChooseExercise(ExerciseKind kind, const std::function<bool(const Zahyo&)>& inView,
                    bool moreTurns = false);
// The moves ChooseExercise would choose for figure, drawing the same random numbers; nothing
// when no target fits.
std::optional<std::vector<ExerciseMove>>
ChooseExerciseMoves(ExerciseKind kind, const Figure& figure,
                    const std::function<bool(const Zahyo&)>& inView, bool moreTurns = false);

// The moves' result on the given vertices, computed with the lesson's commands; the stored
// parameters stay as they were.
std::array<Zahyo, MAXCHOUTEN> MovedBy(const std::vector<ExerciseMove>& moves,
                                      const std::array<Zahyo, MAXCHOUTEN>& vertices, int16_t count);

// Applies move to the current figure as its lesson command does, storing its values as that
// command's parameters; returns the command's result.
bool ApplyExerciseMove(const ExerciseMove& move);
// The report line of move, as its lesson command prints it: "回転移動 中心( 2, 1, 0)  90°".
std::u16string ExerciseMoveReport(const ExerciseMove& move);

// True while an exercise runs and every vertex of the figure lies on its own target vertex.
bool ExerciseSolvedNow();
// How many vertices of the running exercise lie off their own target vertex, counting a vertex
// the figure has gained or lost as off; 0 when none runs.
int VerticesOffTarget();
