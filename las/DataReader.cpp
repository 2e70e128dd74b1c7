// The LAS data reader: reads the ~A section into one float buffer per curve,
// placing every sample by its depth, and copies the buffers into the curves.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/platform/CException.h>
#include <wellport/readers/NumericHelpers.h>

#include "external/ProjectServices.h"
#include "external/WellModel.h"
#include "las/SampleCodes.h"
#include "las/TavLXSSample.h"
#include "readers/MemoryStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A line reported as an extra sample is longer than this.
constexpr int kExtraSampleMinLength = 7;

// The buffer slot of a depth: the nearest step from the start, a fraction of
// one half (less the tolerance) going up. False for a depth that lies outside
// slots 0 to numSamples or is not finite; the slot is worked out in double, so
// no depth, however far off, is converted to an int out of range.
bool SlotOfDepth(double depth, double start, double step, int numSamples, int& slot) {
    const double quotient = (depth - start) / step;
    double k = std::trunc(quotient);
    if (ApproxGreaterEqual(quotient - k, 0.5)) k += 1;
    if (!(k >= 0 && k <= numSamples)) return false;
    slot = static_cast<int>(k);
    return true;
}

// Reads count bytes in reads that each fit the file's count type; returns the
// number of bytes read, less than count when the file ends early.
ULONGLONG ReadBytes(CFile& file, char* buffer, ULONGLONG count) {
    constexpr ULONGLONG kChunk = std::numeric_limits<UINT>::max();
    ULONGLONG done = 0;
    while (done < count) {
        const UINT got = file.Read(buffer + done, static_cast<UINT>(std::min(count - done, kChunk)));
        if (got == 0) break;
        done += got;
    }
    return done;
}

}  // namespace

void TavReaderLAS::CheckSizeOfFile(int numCurves) { ReadASCIIData(numCurves); }

void TavReaderLAS::ReadASCIIData(int numCurves) {
    m_curveBuffers.clear();
    m_numCurveBuffers = 0;
    m_numBufferSamples = 0;
    m_sample.reset();
    m_dataIndexRead = 0;
    m_dataDepths.clear();
    m_headerDisagrees = 0;
    // Without a located header or with a refused range there are no data to
    // read; no curve then receives values of an earlier read.
    if (!DataAvailable()) return;

    CFile& file = *GetFile();
    SeekToData();
    const ULONGLONG length = file.GetLength();
    const ULONGLONG position = file.GetPosition();
    const ULONGLONG dataLength = position < length ? length - position : 0;

    const std::size_t slots = static_cast<std::size_t>(GetNumSamples()) + 1;
    for (int i = 0; i < numCurves; ++i) {
        auto buffer = std::make_unique_for_overwrite<float[]>(slots);
        std::fill_n(buffer.get(), slots, TavPetrix::kNullValue);
        m_curveBuffers.push_back(std::move(buffer));
    }
    m_numCurveBuffers = numCurves;
    m_numBufferSamples = GetNumSamples();
    m_sample = std::make_unique<TavLXSSample>(numCurves);
    m_numDropped = 0;

    // Room for a line feed after the data, so that a last line without one is
    // read like every other, and for the closing NUL.
    auto text = std::make_unique_for_overwrite<char[]>(dataLength + 2);
    if (ReadBytes(file, text.get(), dataLength) < dataLength) return;  // a short read loads no samples
    // The text ends at its first NUL; what follows it is not read, and the log says so.
    const void* nul = std::memchr(text.get(), '\0', dataLength);
    std::size_t textLength = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text.get()) : dataLength;
    if (nul) {
        TavSErrLogEx(file.GetFileName(),
                     "The data section holds a NUL byte %zu bytes after its start; the data after it are not read.",
                     textLength);
    }
    if (textLength > 0 && text[textLength - 1] != '\n') text[textLength++] = '\n';
    text[textLength] = '\0';
    MemoryInStream stream(text.get(), text.get() + textLength);
    if (HasDataDefinedIndex()) {
        if (ReadSamplesInFileOrder(stream, numCurves, text.get(), textLength) != kSampleGoOn) AfxThrowUserException();
        return;
    }

    int result = kSampleGoOn;
    for (int sampleIndex = 0; sampleIndex < GetNumSamples(); ++sampleIndex) {
        result = ProcessSample(stream, sampleIndex, numCurves);
        if (result == kSampleNoLine && stream.eof()) {
            // The data end before the range does: the remaining slots stay null.
            result = kSampleGoOn;
            break;
        }
        if (result == kSampleNoLine) {
            TavSErrLogEx(file.GetFileName(), "Error reading the data portion of the file at depth: %s.",
                         m_sample->GetDepthText().GetString());
        }
        if (result != kSampleGoOn) break;
    }

    if (result == kSampleGoOn && ReadLine(&stream, m_line) && m_line.GetLength() > kExtraSampleMinLength) {
        TavSErrLogEx(file.GetFileName(), "There is an extra sample in this LAS file!");
    }
    if (m_numDropped > 0) {
        TavSErrLogEx(file.GetFileName(),
                     "Samples outside the depth range of the header were not loaded: %d in all, the first at depth %s.",
                     m_numDropped, m_firstDroppedDepth.GetString());
    }
    if (result != kSampleGoOn) AfxThrowUserException();
}

int TavReaderLAS::ReadSampleValues(std::istream& dataStream, int sampleIndex, int numCurves, int& numValues) {
    numValues = 0;
    int result = IsWrapped() ? ParseWrappedSample(dataStream, sampleIndex, numCurves)
                             : ParseSample(dataStream, sampleIndex, numCurves);
    if (result != kSampleGoOn) return result;
    if (m_sample->ConvertTexts() == kSampleNotANumber &&
        !QueryForContinue(kQueryNonNumber, m_sample->GetFailedText(), m_sample->GetDepthText(), numCurves, 0)) {
        result = kSampleStop;
    }
    // The numbers before a word that is no number are placed all the same.
    // Without curve lines a wrapped sample's depth has no buffer.
    numValues = std::min(m_sample->GetNumValues(), m_numCurveBuffers);
    return result;
}

int TavReaderLAS::ProcessSample(std::istream& dataStream, int sampleIndex, int numCurves) {
    int numValues = 0;
    const int result = ReadSampleValues(dataStream, sampleIndex, numCurves, numValues);
    int slot = 0;
    if (numValues > 0) {
        if (SlotOfDepth(m_sample->GetSampleValue(0), GetStart(), GetStep(), GetNumSamples(), slot)) {
            for (int j = 0; j < numValues; ++j) {
                m_curveBuffers[static_cast<std::size_t>(j)][slot] = m_sample->GetSampleValue(j);
            }
        } else if (m_numDropped++ == 0) {
            m_firstDroppedDepth = m_sample->GetDepthText();
        }
    }
    m_sample->Clear();
    return result;
}

int TavReaderLAS::ReadCurveValues(TavLXSCurve& curve, int first, int count) {
    const int index = curve.GetIndex();
    if (index < 1 || index > m_numCurveBuffers || first < 0) return 0;
    // A curve that the well held before this load may be longer than the
    // buffer; the spare slot past the stop depth is never copied.
    const int limit = std::min(curve.GetNumSamples(), m_numBufferSamples);
    if (first >= limit || count <= 0) return 0;
    count = std::min(count, limit - first);
    const float* buffer = m_curveBuffers[static_cast<std::size_t>(index - 1)].get();
    std::copy_n(buffer + first, count, curve.GetDataPointer() + first);
    return count;
}

int TavReaderLAS::ReadIntoCRawCurve(TavLXSCurve& curve) { return ReadCurveValues(curve, 0, curve.GetNumSamples()); }
