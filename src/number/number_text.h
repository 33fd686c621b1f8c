#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number-to-text rule: a blank before a non-negative number, "-" before a negative one, no
// "0" before the decimal point, at most seven significant digits, exponent form ("1.5E+08") for
// magnitudes that plain notation cannot show in seven digits. The same text in every locale.
std::u16string NumberText(float v);
std::u16string NumberText(int v);
// "(" x "," y "," z ")" with the rule's own blanks only.
std::u16string FormatXYZ(float x, float y, float z);
// The rule's text without its leading blank.
std::u16string FormatNumber(float v);
// A number as a pupil writes it on paper (the printed worksheet): rounded to four decimal places,
// a "0" before the point, no exponent, no blank and no "-0"; NaN and infinities in the rule's words.
std::u16string SchoolNumberText(float v);
// "(x, y, z)" and "(x, y)" in that form.
std::u16string SchoolXYZ(float x, float y, float z);
std::u16string SchoolXY(float x, float y);
// That form behind the rule's blank for a non-negative number: the lesson moves' lines in 3D keep
// the spacing of the buttons' lines (" 0.5", "-2").
std::u16string SchoolNumberSpaced(float v);
// "(" x "," y "," z ")" of those, as FormatXYZ spaces them.
std::u16string SchoolXYZSpaced(float x, float y, float z);
// What a box shows of a stored value: the school form where it reads back as the same single
// (0.5, 10000000000), else the rule's text without its blank, a "0" before its point (1.00001,
// 0.12345, 1E-07).
std::u16string BoxNumberText(float v);
// Lenient reading of a box's text: after optional blanks, the decimal number the text begins
// with (sign, digits, point, exponent); 0 when it does not begin with one. Full-width digits,
// signs, point, "Ｅ", the minus sign "−" and the ideographic blank count as their ASCII forms;
// in a sign's place the prolonged-sound mark "ー" (kana mode's minus key) is a minus. Never fails.
double ReadNumber(std::u16string_view text);
// The same, as a single-precision value: magnitudes beyond single precision give the largest
// single-precision value of that sign.
float ReadSingle(std::u16string_view text);
// Strict reading of a box's text: blanks trimmed, the whole text one number in a form the lenient
// reading takes (full-width too, "−", "－" and "ー" as a sign, point, exponent), read as it reads
// it; nothing for anything else ("", "3a", "３ー", "1e").
std::optional<float> ReadWholeSingle(std::u16string_view text);
// A count: the nearest whole number, halves to the even neighbour, held to the 16-bit range;
// NaN gives 0.
int16_t RoundCount(double v);
// Strict reading of one coordinate field of a figure file: optional blanks, the whole field a
// decimal number that is finite as a single (3.4028235E+38 is). False for anything else
// (text, the kana minus "ー3" that a box reads, 1e39, inf, nan).
bool ParseCoordinate(std::u16string_view field, float& out);
