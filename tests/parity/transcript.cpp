/*
 * Runs the core's moves, number formatting, exercises and drawing on fixed inputs and writes the
 * results as text. WriteTranscript installs a message handler and sets the starting state, then
 * calls the sections one after another. Most sections load a figure into the core's global state,
 * set parameters there, run a step and print the vertices it leaves. Because the sections share
 * that state, their order and the resets between steps are part of the result. Pictures are
 * reduced to a hash of their pixels plus a list of their texts.
 */
#include "parity/transcript.h"

#include "geometry/composite.h"
#include "geometry/curriculum.h"
#include "geometry/exercise.h"
#include "geometry/move.h"
#include "geometry/random_choice.h"
#include "geometry/report_line.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_file.h"
#include "number/number_text.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "raster/rasterise.h"
#include "scene/correspondence.h"
#include "scene/figure_render.h"
#include "scene/lesson_options.h"
#include "scene/move_marker.h"
#include "support/recording_scene.h"
#include "text/shift_jis.h"
#include "text/string_ops.h"
#include "view/display_state.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const kFigures[] = {"flag", "letterf", "triangle", "house", "arrow",
                                "star", "cube",    "pyramid",  "prism"};

// Reads the file in one go and in binary, so that line ends reach the figure reader unchanged on
// every platform. A file that cannot be opened gives an empty string, which leaves the verdict to
// ReadFigureBytes.
std::string ReadData(const std::string& name)
{
    std::ifstream in(std::string(TESSARO_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes as text: printable ASCII as it is, every other byte as \xHH.
std::string Escaped(std::string_view bytes)
{
    std::string out;
    char hex[8];
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0x82 would be negative and print as FFFFFF82. As an
        // unsigned char it gives \x82.
        const auto b = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5C, so a backslash in the output can only be the
        // start of an escape.
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            out += c;
        } else {
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out;
}

void Vertices(std::ostream& out)
{
    // Writes the current vertices of the global figure on one line, which is why callers run their
    // step first and put any label on the stream before the call.
    for (int i = 0; i < VerticesInUse(); ++i)
        out << ' ' << ToUtf8(FormatXYZ(gChouten[i].x, gChouten[i].y, gChouten[i].z));
    out << '\n';
}

// The heading is written even when reading fails, so an unreadable figure shows up in the
// transcript as a difference instead of a silent gap. The result tells the caller whether to go
// on.
bool LoadFigure(std::ostream& out, const char* name)
{
    const bool ok = ReadFigureBytes(AsciiText(name), ReadData(std::string(name) + ".dat"));
    out << "figure " << name << (ok ? "" : " unreadable") << '\n';
    return ok;
}

// Every step of the buttons with its report line and the vertices after each drawn position.
void Steps(std::ostream& out)
{
    // Besides common angles there are a negative one, a tiny one and one beyond eight full turns:
    // 2880.01 is 8 * 360 + 0.01.
    static const float kAngles[] = {30, 22, 13, 19, 103, 188, 45, 90, -60, 1e-3f, 2880.01f};
    for (const char* name : kFigures) {
        if (!LoadFigure(out, name)) continue;
        StartTransformParameters();
        gIdouX = 1.5f;
        gIdouY = -0.25f;
        gIdouZ = 0.1f;
        // The three steps build on one another, so a rounding difference in one carries into the
        // next. A step that returns false writes nothing.
        for (int k = 0; k < 3; ++k)
            if (TranslateFigure()) Vertices(out << ToUtf8(TranslationReport()));
        for (const float angle : kAngles) {
            // The revert keeps the turns of one angle from adding to those of the one before.
            RevertFigure();
            gRotateAngle = angle;
            gRotateX = 0.3f;
            gRotateY = -1;
            gRotateZ = 2;
            for (int k = 0; k < 4; ++k)
                if (RotateAboutAxis(gRotateAngle, gRotateX, gRotateY, gRotateZ))
                    Vertices(out << ToUtf8(RotationReport()));
            // A second revert separates the single turn about the z axis from the four turns about
            // the slanted axis.
            RevertFigure();
            if (RotateAboutAxis(angle, 0, 0, 1)) Vertices(out << "z " << ToUtf8(NumberText(angle)));
        }
        RevertFigure();
        gScaleX = 0.8f;
        gScaleY = 1.25f;
        // A factor of zero is given for z on purpose of coverage; whether the step then counts as
        // done decides if a line appears.
        gScaleZ = 0;
        for (int k = 0; k < 3; ++k)
            if (ScaleFigure()) Vertices(out << ToUtf8(ScalingReport()));
        RevertFigure();
        gTaishoX = 1;
        gTaishoY = 1;
        gTaishoZ = 0;
        if (ReflectFigure()) Vertices(out << ToUtf8(ReflectionReport()));
        // The figure is also encoded as it would be saved. Escaped keeps the line breaks and
        // non-ASCII bytes visible and the whole file on one transcript line.
        std::string bytes;
        EncodeTextLines(FigureFileLines(), bytes);
        out << "file " << Escaped(bytes) << '\n';
    }
}

void Composite(std::ostream& out)
{
    // Upper and lower case forms of one command are both run, so a difference in how they are
    // treated shows. The figure and parameters are loaded afresh for each command.
    for (const char* cmd : {"TRSI", "trsi", "RT", "TRTRS"}) {
        if (!LoadFigure(out, "letterf")) return;
        StartTransformParameters();
        gRotateAngle = 22;
        gScaleX = gScaleY = gScaleZ = 1.01f;
        gCmd = AsciiText(cmd);
        gNrepeat = 25;
        int pass = 0;
        RunComposite([&] {
            // The vertices are written at passes 5, 10, 15 and so on, which keeps the transcript
            // short while still showing how rounding builds up.
            if (++pass % 5 == 0) Vertices(out << "pass " << pass);
        });
        for (const std::u16string& line : CompositeSummaryLines(gCmd)) out << ToUtf8(line) << '\n';
    }
}

void LessonMoves(std::ostream& out)
{
    const std::vector<Move> moves = {
        VectorTranslation{3, 2, 0},
        CentreRotation{2, 1, 0, 90, 0, 0, 1},
        CentreRotation{2, 1, 0, 22, 0, 0, 1},
        CentreRotation{-1.5f, 0.5f, 2, 103, 1, 0, 0},
        LineReflection{0, 0, 1, 1},
        LineReflection{-2, 3, 4, -1.5f},
        PointReflection{2, 1, 0},
        Dilation{-2, -1, 0, 2},
        Dilation{1, 1, 1, -0.5f},
    };
    for (const char* name : {"triangle", "house", "cube"}) {
        if (!LoadFigure(out, name)) continue;
        for (const Move& m : moves) {
            // Each move starts from the reverted figure and is applied three times in a row.
            RevertFigure();
            for (int k = 0; k < 3; ++k)
                if (ApplyMove(m)) Vertices(out << ToUtf8(Report(m)));
            // The inverse is checked on Figure values rather than on the global figure: the saved
            // figure is moved once and then moved back. When Inverse returns no move, the
            // once-moved vertices are printed instead.
            const Figure once = Moved(SavedFigure(), m);
            const std::optional<Move> back = Inverse(m);
            const Figure there = back ? Moved(once, *back) : once;
            out << "inverse";
            for (int i = 0; i < there.count; ++i)
                out << ' '
                    << ToUtf8(FormatXYZ(there.vertices[i].x, there.vertices[i].y,
                                        there.vertices[i].z));
            out << '\n';
        }
    }
}

void Numbers(std::ostream& out)
{
    // Bit patterns spread over every exponent, and the values the program meets most.
    std::uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps modulo 2 to the 32nd, so this sequence is the same on every
        // platform.
        bits = bits * 1664525u + 1013904223u;
        float v;
        // Copying the bytes is the well-defined way to read the pattern as a float. The pattern
        // may be a NaN or an infinity, so the formatters meet those too.
        std::memcpy(&v, &bits, sizeof v);
        out << ToUtf8(NumberText(v)) << ' ' << ToUtf8(SchoolNumberText(v)) << '\n';
    }
    for (int i = -1000; i <= 1000; ++i) {
        // Eighths from -125 to 125 are exact in a float, while their thirds mostly are not, so
        // both short and long outputs are covered.
        const float v = static_cast<float>(i) / 8.0f;
        out << ToUtf8(NumberText(v)) << ' ' << ToUtf8(NumberText(v / 3)) << '\n';
    }
    for (const char16_t* text :
         {u"2.5", u"－２．５", u"ー３", u" 1e2 ", u"1e39", u"abc", u".5e-3"}) {
        char buf[40];
        // Seventeen significant digits tell any two doubles apart, and the longest such text,
        // about 24 characters, fits the buffer. The text 1e39 fits a double but is above the float
        // range.
        std::snprintf(buf, sizeof buf, "%.17g", ReadNumber(text));
        out << ToUtf8(text) << " -> " << buf << ' ' << ToUtf8(NumberText(ReadSingle(text))) << '\n';
    }
}

void Exercises(std::ostream& out)
{
    // The view's limits ignore z and are not symmetric in y: (0, -8) is inside and (0, -9) is
    // outside.
    const auto inView = [](const Zahyo& v) {
        return v.x >= -9 && v.x <= 9 && v.y >= -8 && v.y <= 9;
    };
    for (const std::uint32_t seed : {1u, 42u, 2026u}) {
        // Seeding happens once per seed, not per kind, so the kinds draw on one running sequence.
        // Reordering them would change the exercises written.
        SeedChoices(seed);
        for (const ExerciseKind kind : {ExerciseKind::Translation, ExerciseKind::Rotation,
                                        ExerciseKind::Reflection, ExerciseKind::Mixed}) {
            if (!LoadFigure(out, "triangle")) return;
            // When no exercise is chosen, the figure's heading line stands alone.
            if (!ChooseExercise(kind, inView)) continue;
            out << "seed " << seed << ' ' << ToUtf8(ExerciseKindName(kind));
            for (const ExerciseMove& m : CurrentExercise().moves)
                out << " / " << ToUtf8(ExerciseMoveReport(m));
            out << '\n';
            for (int i = 0; i < CurrentExercise().count; ++i) {
                const Zahyo& t = CurrentExercise().target[i];
                out << ' ' << ToUtf8(FormatXYZ(t.x, t.y, t.z));
            }
            out << '\n';
        }
    }
}

// FNV-1a over the pixels' bytes, lowest byte of each pixel first.
std::uint32_t PixelHash(const Image& image)
{
    std::uint32_t hash = 2166136261u;
    for (const Rgb pixel : image.pixels) {
        // Bytes are taken by shifting, not from memory, so the hash does not depend on byte order.
        // The pixel 0xFF000080 feeds in 80, 00, 00, FF.
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (pixel >> shift) & 0xffu;
            hash *= 16777619u;
        }
    }
    return hash;
}

// The coordinate area as the core's rasteriser draws it (texts are the front end's, so they
// are listed with their places instead).
void Picture(std::ostream& out, const RecordingSurface& cood, const char* what)
{
    const Image image = RasteriseList(cood.List(), cood.Width(), cood.Height(), cood.BackColor());
    char hash[16];
    std::snprintf(hash, sizeof hash, "%08x", PixelHash(image));
    out << "picture " << what << ' ' << cood.List().Count() << " primitives, pixels " << hash;
    cood.List().ForEach([&out](const DrawPrimitive& p) {
        if (p.kind == DrawPrimitive::Kind::Text)
            out << ' ' << ToUtf8(p.text) << '@' << p.a.x << ',' << p.a.y;
    });
    out << '\n';
}

// Every library figure drawn in 2D and 3D with names and discs, then turned about a centre and
// drawn over itself with the lines joining its points, primed names and the centre's marker.
void Pictures(std::ostream& out)
{
    // The scene is made before anything is drawn and outlives the loops, because scene.cood is
    // read after each DrawFigure.
    RecordingScene scene;
    StartDisplayState();
    StartLessonOptions();
    StartExerciseState();
    SetDiscsSelected(true);
    gShowNames = kTrue;
    lessonAids.joinPoints = true;
    lessonAids.primeNames = true;
    const Move turn = CentreRotation{1, 0.5f, 0, 30, 0, 0, 1};
    for (const int dim : {2, 3}) {
        for (const char* name : kFigures) {
            if (!LoadFigure(out, name)) continue;
            gDim = static_cast<int16_t>(dim);
            // Positions and motion left by the previous figure are dropped first, so no joining
            // line can start from another figure.
            ForgetDrawnPositions();
            ForgetMotion();
            gClearEach = kTrue;
            DrawFigure();
            Picture(out, scene.cood, dim == 2 ? "2D" : "3D");
            // With clearing off, the turned figure is drawn over the first one, and the second
            // picture holds both.
            gClearEach = kFalse;
            // The motion is noted while the figure still stands at its starting place, before
            // ApplyMove changes the vertices.
            NoteMotionStart(MotionOf(turn, dim));
            if (!ApplyMove(turn)) continue;
            DrawFigure();
            DrawMarker(MarkerOf(turn));
            Picture(out, scene.cood, "turned");
        }
    }
    gClearEach = kFalse;
    gShowNames = kFalse;
    StartLessonOptions();
}

} // namespace

void WriteTranscript(std::ostream& out)
{
    // Messages become transcript lines and are answered at once from their buttons, so the run
    // does not wait for a user.
    const MessageBoxHandler before = SetMessageBoxHandler([&out](const MessageBoxRequest& r) {
        out << "message " << ToUtf8(r.text) << '\n';
        return SafeAnswer(r.buttons);
    });
    out << "Tessaro parity transcript\n";
    // The starting state has to be in place before the first section, which already reads the
    // global parameters.
    StartFigureState();
    StartCurriculumParameters();
    StartCompositeParameters();
    Steps(out);
    Composite(out);
    LessonMoves(out);
    Numbers(out);
    Exercises(out);
    Pictures(out);
    // The handler holds a reference to out, so the previous one is put back before out can go
    // away.
    SetMessageBoxHandler(before);
}
