/*
 * Makes up exercises in which the learner must move the figure onto a target, and judges the
 * result. ChooseExercise draws random moves until their target fits, then records start, target
 * and moves as the single current exercise. Later checks compare the live vertices with that
 * recorded target, so the route taken doesn't matter. ApplyExerciseMove carries out one move on
 * the live figure.
 */
#include "geometry/exercise.h"

#include "geometry/coincide.h"
#include "geometry/curriculum.h"
#include "geometry/random_choice.h"
#include "geometry/report_line.h"
#include "geometry/transform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Tries per exercise before giving up on a figure that no target fits.
constexpr int kTries = 400;

Exercise& State()
{
    static Exercise exercise;
    return exercise;
}

ExerciseMove RandomVector()
{
    ExerciseMove m;
    m.type = ExerciseMove::Type::Vector;
    // Drawn again while both parts are 0, as that vector would move nothing.
    do {
        m.a = static_cast<float>(ChooseBetween(-8, 8));
        m.b = static_cast<float>(ChooseBetween(-8, 8));
    } while (m.a == 0 && m.b == 0);
    return m;
}

ExerciseMove RandomTurn(bool moreAngles)
{
    static const float kPlain[] = {90, 180};
    static const float kMore[] = {45, 60, 90, 120, 180};
    ExerciseMove m;
    m.type = ExerciseMove::Type::Turn;
    m.a = static_cast<float>(ChooseBetween(-6, 6));
    m.b = static_cast<float>(ChooseBetween(-6, 6));
    // The index ranges must follow the lengths of the two tables: five angles and two.
    m.angle = moreAngles ? kMore[ChooseBetween(0, 4)] : kPlain[ChooseBetween(0, 1)];
    return m;
}

// x = a, y = b, y = x + c or y = -x + c, each named by two whole-number points.
ExerciseMove RandomMirror()
{
    ExerciseMove m;
    m.type = ExerciseMove::Type::Mirror;
    // One number places the line: with k = 3 the cases below give x = 3, y = 3, y = x + 3 and y =
    // -x + 3. The two points differ by 1 in some coordinate, so they always define a line.
    const float k = static_cast<float>(ChooseBetween(-6, 6));
    switch (ChooseBetween(0, 3)) {
    case 0:
        m.a = k;
        m.b = 0;
        m.c = k;
        m.d = 1;
        break;
    case 1:
        m.a = 0;
        m.b = k;
        m.c = 1;
        m.d = k;
        break;
    case 2:
        m.a = 0;
        m.b = k;
        // For k = 3 the points are (0, 3) and (1, 4), on y = x + 3.
        m.c = 1;
        m.d = k + 1;
        break;
    default:
        m.a = 0;
        m.b = k;
        m.c = 1;
        m.d = k - 1;
        break;
    }
    return m;
}

ExerciseMove RandomMove(ExerciseKind kind, bool moreTurns)
{
    switch (kind) {
    case ExerciseKind::Translation: return RandomVector();
    // moreTurns has no effect here; the wider choice of angles is for mixed exercises.
    case ExerciseKind::Rotation: return RandomTurn(false);
    case ExerciseKind::Reflection: return RandomMirror();
    case ExerciseKind::Mixed: break;
    }
    switch (ChooseBetween(0, 2)) {
    case 0: return RandomVector();
    case 1: return RandomTurn(moreTurns);
    default: return RandomMirror();
    }
}

bool OnSomeVertex(const Zahyo& p, const std::array<Zahyo, MAXCHOUTEN>& vertices, int count)
{
    for (int i = 0; i < count; ++i)
        if (PointsCoincide(p, vertices[i])) return true;
    return false;
}

// The target shows: some vertex of it lies on no vertex of the figure.
bool Visible(const std::array<Zahyo, MAXCHOUTEN>& target,
             const std::array<Zahyo, MAXCHOUTEN>& figure, int count)
{
    for (int i = 0; i < count; ++i)
        if (!OnSomeVertex(target[i], figure, count)) return true;
    return false;
}

bool AllInView(const std::array<Zahyo, MAXCHOUTEN>& vertices, int count,
               const std::function<bool(const Zahyo&)>& inView)
{
    for (int i = 0; i < count; ++i)
        if (!inView(vertices[i])) return false;
    return true;
}

} // namespace

// The vertex arrays are compared byte by byte over their full length, so entries beyond count
// matter too, and 0 and -0 count as different.
bool Exercise::operator==(const Exercise& o) const
{
    const std::size_t bytes = sizeof(Zahyo) * MAXCHOUTEN;
    return running == o.running && kind == o.kind && moves == o.moves &&
           std::memcmp(start.data(), o.start.data(), bytes) == 0 &&
           std::memcmp(target.data(), o.target.data(), bytes) == 0 && count == o.count &&
           wire == o.wire && steps == o.steps && solved == o.solved &&
           answerShown == o.answerShown && startMoves == o.startMoves;
}

Exercise& CurrentExercise() { return State(); }

void StartExerciseState() { State() = Exercise{}; }

std::u16string ExerciseKindName(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Translation: return std::u16string(u"平行移動");
    case ExerciseKind::Rotation: return std::u16string(u"回転移動");
    case ExerciseKind::Reflection: return std::u16string(u"対称移動");
    case ExerciseKind::Mixed: break;
    }
    return std::u16string(u"いろいろ");
}

// Exercises stay in the plane: z is 0 and turns go about the z direction. The meaning of a to d
// depends on type: a vector, a centre, or the two points of a line.
Move ExerciseMove::AsMove() const
{
    switch (type) {
    case Type::Vector: return VectorTranslation{a, b, 0};
    case Type::Turn: return CentreRotation{a, b, 0, angle, 0, 0, 1};
    case Type::Mirror: return LineReflection{a, b, c, d};
    }
    return VectorTranslation{a, b, 0};
}

// Works on a copy, so the caller's vertices stay unchanged. The moves are applied in list order,
// which matters: a turn followed by a shift generally ends elsewhere than the shift followed by
// the turn.
std::array<Zahyo, MAXCHOUTEN> MovedBy(const std::vector<ExerciseMove>& moves,
                                      const std::array<Zahyo, MAXCHOUTEN>& vertices, int16_t count)
{
    Figure f{vertices, count, {}};
    for (const ExerciseMove& m : moves) f = Moved(std::move(f), m.AsMove());
    return f.vertices;
}

std::optional<std::vector<ExerciseMove>>
ChooseExerciseMoves(ExerciseKind kind, const Figure& figure,
                    const std::function<bool(const Zahyo&)>& inView, bool moreTurns)
{
    const int count = std::clamp<int>(figure.count, 0, MAXCHOUTEN);
    if (count == 0) return std::nullopt;
    // Each try draws completely new moves; a mixed exercise gets two. After 400 failures the
    // result is empty, which callers must expect.
    for (int t = 0; t < kTries; ++t) {
        std::vector<ExerciseMove> moves{RandomMove(kind, moreTurns)};
        if (kind == ExerciseKind::Mixed) moves.push_back(RandomMove(kind, moreTurns));
        const std::array<Zahyo, MAXCHOUTEN> target = MovedBy(moves, figure.vertices, figure.count);
        // A target that covers the figure's own vertices is rejected. A square with corners at
        // (±1, ±1) turned by 90° about (0, 0) lands on itself and would show nothing to aim at.
        // Two mixed moves that cancel out are caught in the same way.
        if (!AllInView(target, count, inView) || !Visible(target, figure.vertices, count)) continue;
        // The answer draws the position between the two moves too.
        if (moves.size() > 1 &&
            !AllInView(MovedBy({moves.front()}, figure.vertices, figure.count), count, inView))
            continue;
        return moves;
    }
    return std::nullopt;
}

bool ChooseExercise(ExerciseKind kind, const std::function<bool(const Zahyo&)>& inView,
                    bool moreTurns)
{
    const Figure figure = CurrentFigure();
    const std::optional<std::vector<ExerciseMove>> moves =
        ChooseExerciseMoves(kind, figure, inView, moreTurns);
    // Leaves before State() is touched, so a failed choice keeps the previous exercise.
    if (!moves) return false;
    // Starts from a fresh Exercise, so the fields not set below, such as steps, solved and
    // answerShown, begin at their defaults.
    Exercise e;
    e.running = true;
    e.kind = kind;
    e.moves = *moves;
    e.start = figure.vertices;
    e.target = MovedBy(*moves, figure.vertices, figure.count);
    e.count = figure.count;
    e.wire = figure.wire;
    e.startMoves = MovesSinceRead();
    State() = e;
    return true;
}

bool ApplyExerciseMove(const ExerciseMove& m)
{
    const Move move = m.AsMove();
    // A refused move is neither stored nor applied.
    if (!AcceptMove(move)) return false;
    StoreMove(move);
    return ApplyMove(move);
}

std::u16string ExerciseMoveReport(const ExerciseMove& m) { return Report(m.AsMove()); }

bool ExerciseSolvedNow()
{
    const Exercise& e = State();
    // Vertices are compared by index, so a figure that covers the target's outline with A where B
    // belongs is not solved. Unequal counts are never solved.
    return e.running && e.count == gChoutenCount && VerticesCoincide(gChouten, e.target, e.count);
}

// Counts the vertices still off target plus the difference between the two vertex counts. With 5
// vertices now, 4 in the exercise and one of the first four misplaced, the result is 2. It is also
// 0 when no exercise is running, so 0 alone doesn't mean solved.
int VerticesOffTarget()
{
    const Exercise& e = State();
    if (!e.running) return 0;
    const int now = VerticesInUse();
    const int made = std::clamp<int>(e.count, 0, MAXCHOUTEN);
    int off = std::abs(now - made);
    // Stops at the shorter list, as the surplus is already counted in off.
    for (int i = 0; i < std::min(now, made); ++i)
        if (!PointsCoincide(gChouten[i], e.target[i])) ++off;
    return off;
}
