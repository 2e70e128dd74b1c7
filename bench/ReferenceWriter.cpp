// The reference writer: std::to_chars into one buffer, one write.
#include "bench/ReferenceWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The least width of a number in an unwrapped line; PutFixed lets longer numbers run over it.
constexpr int kFieldOfTen = 10;
constexpr int kWrappedField = 9;
// A value line is closed when the next value would bring it to 78 characters. Values of 9
// characters with a space between them fit seven to a line: the seventh ends at 69, an eighth
// would end at 79.
constexpr int kWrappedLineLimit = 78;
// PutUnwrapped writes the null value for anything beyond this in either direction, infinities
// included; 1e20 itself is still written as a number.
constexpr double kLargestWritten = 1e20;
// The widest number any field can take: the largest float in full, a sign,
// the point and four decimals, with room to spare.
constexpr std::size_t kWidestNumber = 64;

// Appends value fixed with 4 decimals, right-aligned in width characters.
char* PutFixed(char* out, double value, int width) {
    char digits[kWidestNumber];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
    const std::size_t length = static_cast<std::size_t>(result.ptr - digits);
    const std::size_t field = static_cast<std::size_t>(width);
    // A text as wide as the field or wider goes out uncut, so the line grows rather than lose
    // digits. In a field of 10, 12.5 becomes three spaces and 12.5000; a width of 0, as
    // WriteCsvReference passes, never pads.
    if (length < field) {
        std::memset(out, ' ', field - length);
        out += field - length;
    }
    std::memcpy(out, digits, length);
    return out + length;
}

// Like the other Put functions, this returns the position after its last byte and checks no bound,
// so the caller must have reserved the room.
char* PutLineEnd(char* out) {
    out[0] = '\r';
    out[1] = '\n';
    return out + 2;
}

// Gathers the pointers in curve order without copying samples here. The writers read
// GetNumSamples() floats through each, so every curve must hold at least that many and the well
// must stay unchanged meanwhile.
std::vector<const float*> CurveData(const TavPetrix& well) {
    std::vector<const float*> curves;
    for (int c = 0; c < well.GetNumCurves(); ++c) curves.push_back(well.GetCurveAt(c)->GetDataPointer());
    return curves;
}

// One line per sample, the depth first. The depth is a running sum of steps, not start + i * step,
// so its rounding builds up from line to line; the wrapped, LBS and CSV writers sum in the same
// way, which keeps their depths alike.
char* PutUnwrapped(char* out, const TavPetrix& well, const std::vector<const float*>& curves) {
    double depth = well.GetStart();
    for (int i = 0; i < well.GetNumSamples(); ++i) {
        out = PutFixed(out, depth, kFieldOfTen);
        *out++ = ' ';
        for (const float* curve : curves) {
            double value = curve[i];
            if (value > kLargestWritten || value < -kLargestWritten) value = TavPetrix::kNullValue;
            out = PutFixed(out, value, kFieldOfTen);
            *out++ = ' ';
        }
        out = PutLineEnd(out);
        depth += well.GetStep();
    }
    return out;
}

// The depth gets a line of its own, then the sample's values follow on as many lines as they need.
// Each value is first written in place and moved only if it turns out not to fit.
char* PutWrapped(char* out, const TavPetrix& well, const std::vector<const float*>& curves) {
    double depth = well.GetStart();
    for (int i = 0; i < well.GetNumSamples(); ++i) {
        out = PutLineEnd(PutFixed(out, depth, kWrappedField));
        depth += well.GetStep();
        // Start of the current value line, from which its length is measured; it moves on with
        // every break.
        char* line = out;
        for (const float* curve : curves) {
            char* value = out;
            char* end = PutFixed(value, curve[i], kWrappedField);
            const long valueLength = end - value;
            // The first value of a line cannot trigger the break: the longest float takes 45
            // characters (sign, 39 digits, point, 4 decimals). So a space always stands before
            // value when value - 1 is overwritten below.
            if ((value - line) + valueLength >= kWrappedLineLimit) {
                // Close the line before this value: drop its last space, end it
                // and move the value to the start of the next line.
                char piece[kWidestNumber];
                // The copy is needed because CR replaces the space and LF replaces the first
                // character of the value, whose new place starts just one byte after its old one.
                std::memcpy(piece, value, static_cast<std::size_t>(valueLength));
                out = PutLineEnd(value - 1);
                line = out;
                std::memcpy(out, piece, static_cast<std::size_t>(valueLength));
                end = out + valueLength;
            }
            out = end;
            *out++ = ' ';
        }
        // The line end takes the place of the last space. For a well without curves out still
        // equals line, and stepping back would overwrite the LF of the depth line.
        if (out != line) out = PutLineEnd(out - 1);
    }
    return out;
}

// How the header writes its numbers: with four decimals, or more where a
// number needs them to read back as itself (a save's classic numbers), or
// each in its shortest text (exact numbers).
enum class HeaderNumbers { AtLeastFourDecimals, Shortest };

// Formats the number in its own type, since the shortest text of a float is often shorter than
// that of the same value as a double.
template <typename Number>
std::string HeaderNumberText(Number value, HeaderNumbers numbers) {
    // Fixed notation can run to over 300 characters for a very large or very small double, far
    // beyond kWidestNumber.
    char digits[kWidestNumber * 8];
    char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
    const char* point = std::find(digits, end, '.');
    // The count includes the point itself: 0.1524 gives 5 and fits, 0.15245 gives 6 and keeps its
    // longer text. A whole number has no point, so find returns end, the count is 0, and 100
    // becomes 100.0000.
    const bool fitsFourDecimals = end - point <= 5;
    if (numbers == HeaderNumbers::AtLeastFourDecimals && fitsFourDecimals) {
        end = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value), std::chars_format::fixed, 4).ptr;
    }
    return std::string(digits, end);
}

// The header that a save writes for a well without header items (the fixed
// version and location lines), ended by the marker line ("~A" or "~B").
std::string ComposeHeader(const TavPetrix& well, bool wrapped, const char* marker, HeaderNumbers numbers) {
    std::string header = "~V\r\nVERS. 2.00: Ver 2.00\r\n";
    header += wrapped ? "WRAP. YES:\r\n" : "WRAP. NO:\r\n";
    header += "VEND. TESKA:Calderwick\r\n~W\r\n";
    const std::string unit = well.GetDepthUnit();
    const auto addNumberLine = [&](const char* mnemonic, const std::string& lineUnit, const std::string& number,
                                   const char* description) {
        // With the unit M this gives a line such as "STRT.M 100.0000:START DEPTH". The brackets
        // build a std::string first; adding "." straight to mnemonic would add two character
        // pointers, which does not compile.
        header += mnemonic + ("." + lineUnit) + " " + number + ":" + description + "\r\n";
    };
    addNumberLine("STRT", unit, HeaderNumberText(well.GetStart(), numbers), "START DEPTH");
    addNumberLine("STOP", unit, HeaderNumberText(well.GetStop(), numbers), "STOP DEPTH");
    addNumberLine("STEP", unit, HeaderNumberText(well.GetStep(), numbers), "STEP");
    addNumberLine("NULL", "", HeaderNumberText(well.GetNull(), numbers), "NULL VALUE");
    header += "LOC. :LOCATION\r\nDATE. :LOG DATE\r\n~C\r\n";
    header += "DEPT." + unit + " :DEPTH\r\n";
    // The curve lines must keep the order of the data columns, because the values carry no names
    // of their own.
    for (int c = 0; c < well.GetNumCurves(); ++c) {
        const TavLXSCurve* curve = well.GetCurveAt(c);
        header += std::string(curve->GetMnem()) + "." + curve->GetUnit() + " :" + curve->GetDesc() + "\r\n";
    }
    header += "~P\r\n";
    header += marker;
    header += "\r\n";
    return header;
}

}  // namespace

// Header and data go into one buffer reserved for the worst case; file.size is then set from where
// the writing stopped, not from the bound.
FileBytes ComposeLas(const TavPetrix& well, LasLayout layout) {
    const bool wrapped = layout == LasLayout::Wrapped;
    const std::string header = ComposeHeader(well, wrapped, "~A", HeaderNumbers::AtLeastFourDecimals);
    const std::vector<const float*> curves = CurveData(well);
    // Room for the widest number and its separators everywhere; only the
    // pages written are ever touched.
    const std::size_t values = static_cast<std::size_t>(well.GetNumSamples()) * (curves.size() + 1);
    // The 4 extra bytes per value cover its space and a line end, which in wrapped text may follow
    // any value.
    const std::size_t bound = header.size() + values * (kWidestNumber + 4) + 4 * kWidestNumber;
    FileBytes file;
    file.data = std::make_unique_for_overwrite<char[]>(bound);
    char* out = file.data.get();
    std::memcpy(out, header.data(), header.size());
    out += header.size();
    out = wrapped ? PutWrapped(out, well, curves) : PutUnwrapped(out, well, curves);
    file.size = static_cast<std::size_t>(out - file.data.get());
    return file;
}

// The size is known exactly beforehand, as each number takes 4 bytes. The data lie column by
// column: all depths first, then all samples of each curve, with no separators.
FileBytes ComposeLbs(const TavPetrix& well) {
    const std::string header = ComposeHeader(well, false, "~B", HeaderNumbers::AtLeastFourDecimals);
    const std::size_t n = static_cast<std::size_t>(well.GetNumSamples());
    const std::size_t columnBytes = n * sizeof(float);
    FileBytes file;
    file.size = header.size() + columnBytes * (static_cast<std::size_t>(well.GetNumCurves()) + 1);
    file.data = std::make_unique_for_overwrite<char[]>(file.size);
    char* out = file.data.get();
    std::memcpy(out, header.data(), header.size());
    out += header.size();
    double depth = well.GetStart();
    for (std::size_t i = 0; i < n; ++i) {
        // The sum stays in double and is narrowed only for storing, so float rounding does not
        // feed into the next depth.
        const float value = static_cast<float>(depth);
        // Copied as bytes because the header may have any length, which can leave out unaligned
        // for a float.
        std::memcpy(out, &value, sizeof value);
        out += sizeof value;
        depth += well.GetStep();
    }
    for (int c = 0; c < well.GetNumCurves(); ++c) {
        std::memcpy(out, well.GetCurveAt(c)->GetDataPointer(), columnBytes);
        out += columnBytes;
    }
    return file;
}

namespace {

constexpr int kExactField = 10;

// Must format exactly as PutShortest does, or the widths measured here would not hold for the text
// written there.
template <typename Number>
int ShortestLength(Number value) {
    char digits[kWidestNumber * 8];
    return static_cast<int>(std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr - digits);
}

template <typename Number>
char* PutShortest(char* out, Number value, int width) {
    char digits[kWidestNumber * 8];
    const int length =
        static_cast<int>(std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr - digits);
    // width must not be less than length: the negative difference would turn into a huge size_t
    // and memset would run far past the buffer. Widths from ExactColumnWidths for the same well
    // keep this rule.
    std::memset(out, ' ', static_cast<std::size_t>(width - length));
    out += width - length;
    std::memcpy(out, digits, static_cast<std::size_t>(length));
    return out + length;
}

}  // namespace

std::vector<int> ExactColumnWidths(const TavPetrix& well) {
    std::vector<int> widths(static_cast<std::size_t>(well.GetNumCurves()) + 1, kExactField);
    // Taken from GetDepths, as ComposeExactLas does, and not summed step by step: a sum can differ
    // in its last digits and have a longer shortest text than the one measured.
    const std::vector<double> depths = well.GetDepths();
    for (double depth : depths) widths[0] = std::max(widths[0], ShortestLength(depth));
    for (int c = 0; c < well.GetNumCurves(); ++c) {
        const float* values = well.GetCurveAt(c)->GetDataPointer();
        int& width = widths[static_cast<std::size_t>(c) + 1];
        for (int i = 0; i < well.GetNumSamples(); ++i) width = std::max(width, ShortestLength(values[i]));
    }
    return widths;
}

// widths must come from ExactColumnWidths for this well in its present state, as both the buffer
// size and the padding rest on them.
FileBytes ComposeExactLas(const TavPetrix& well, const std::vector<int>& widths) {
    const std::string header = ComposeHeader(well, false, "~A", HeaderNumbers::Shortest);

    const std::vector<const float*> curves = CurveData(well);
    // Every line has the same length, the 2 being its CR LF: two columns of width 10 give 2 + 11 +
    // 11 = 24 bytes. The buffer has no spare room.
    std::size_t lineBytes = 2;
    for (int width : widths) lineBytes += static_cast<std::size_t>(width) + 1;
    FileBytes file;
    file.data = std::make_unique_for_overwrite<char[]>(header.size() +
                                                       static_cast<std::size_t>(well.GetNumSamples()) * lineBytes);
    char* out = file.data.get();
    std::memcpy(out, header.data(), header.size());
    out += header.size();
    const std::vector<double> depths = well.GetDepths();
    for (int i = 0; i < well.GetNumSamples(); ++i) {
        out = PutShortest(out, depths[static_cast<std::size_t>(i)], widths[0]);
        *out++ = ' ';
        for (std::size_t c = 0; c < curves.size(); ++c) {
            out = PutShortest(out, curves[c][i], widths[c + 1]);
            *out++ = ' ';
        }
        out = PutLineEnd(out);
    }
    file.size = static_cast<std::size_t>(out - file.data.get());
    return file;
}

void WriteLasReference(const std::string& path, const TavPetrix& well, LasLayout layout) {
    const FileBytes file = ComposeLas(well, layout);
    WriteWholeFile(path, file.data.get(), file.size);
}

void WriteCsvReference(const std::string& path, const TavPetrix& well) {
    const std::vector<const float*> curves = CurveData(well);
    // Names and units grow side by side, one entry per column, and form the two lines that
    // FindCsvReferenceData skips.
    std::string header = "DEPT";
    std::string units = well.GetDepthUnit();
    for (int c = 0; c < well.GetNumCurves(); ++c) {
        header += std::string(",") + well.GetCurveAt(c)->GetMnem();
        units += std::string(",") + well.GetCurveAt(c)->GetUnit();
    }
    header += "\r\n" + units + "\r\n";
    const std::size_t values = static_cast<std::size_t>(well.GetNumSamples()) * (curves.size() + 1);
    FileBytes file;
    // After each number comes either one comma or the two bytes of the line end, so 2 extra bytes
    // per number suffice.
    file.data = std::make_unique_for_overwrite<char[]>(header.size() + values * (kWidestNumber + 2));
    char* out = file.data.get();
    std::memcpy(out, header.data(), header.size());
    out += header.size();
    double depth = well.GetStart();
    for (int i = 0; i < well.GetNumSamples(); ++i) {
        out = PutFixed(out, depth, 0);
        for (const float* curve : curves) {
            *out++ = ',';
            out = PutFixed(out, curve[i], 0);
        }
        out = PutLineEnd(out);
        depth += well.GetStep();
    }
    file.size = static_cast<std::size_t>(out - file.data.get());
    WriteWholeFile(path, file.data.get(), file.size);
}
