// TavReaderLAS: the LAS member of the reader family; its data block is text
// after the ~A line, one sample per line or wrapped over several.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>
#include <wellport/readers/TavReaderLXS.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class DataLineSplitter;
class ExactWidths;
class KeptDoubles;
class MemoryInStream;
class PieceLoad;
class RowBlock;
struct SampleReading;
struct SampleReports;
class TavLXSCurve;
class TavLXSSample;
class TavPetrix;
namespace wellport::detail {
class DataLineNumbers;
class SpareText;
class WorkerThreads;
}

class WELLPORT_API TavReaderLAS : public TavReaderLXS {
public:
    TavReaderLAS();
    ~TavReaderLAS() override;

    void Open(const char* path, unsigned int flags) override;
    // The load of the reader family; a load on several threads (below)
    // keeps its threads until the curves are filled.
    void Load(TavPetrix& well) override;
    // Copies a curve buffer's values into the curve; the buffers stay the
    // file's values until the next load, whatever a host does to the curves.
    int ReadCurveValues(TavLXSCurve& curve, int first, int count) override;
    int ReadIntoCRawCurve(TavLXSCurve& curve) override;
    // The layout a save writes: by the layout test below (the default), or
    // unwrapped or wrapped whatever the width of a sample's line. The line
    // length limit is lifted by the 2014 clarification of LAS 2.0, so an
    // unwrapped file of any width is a valid file.
    enum Layout { kLayoutByWidth = -1, kLayoutUnwrapped = 0, kLayoutWrapped = 1 };
    void SetLayout(int layout) { m_layout = layout; }
    int GetLayout() const { return m_layout; }
    // 1 when the latest load, with the data-defined index, found the header's
    // range in disagreement with the data (and logged it).
    int HeaderDisagreesWithData() const { return m_headerDisagrees; }

    // The threads that a load parses the data section on: 1 by default, the
    // calling thread alone; 0 for every core. With more than one the data
    // section is split into pieces at sample boundaries, parsed at once and
    // placed in file order: the wells, questions, log entries and their order
    // are those of the load on one thread, and every question is still put on
    // the calling thread, in file order, a No ending the load where it would
    // end on one thread.
    void SetLoadThreads(int threads) { m_loadThreads = threads < 0 ? 1 : threads; }
    int GetLoadThreads() const { return m_loadThreads; }

protected:
    void CheckSizeOfFile(int numCurves) override;
    int WriteDataBlock(TavPetrix& well) override;
    // The layout test: 1 when the first sample's line, measured with every
    // number in a field of at least 9 characters followed by a space, and CR
    // LF, is longer than 200 characters; a well without samples is written
    // unwrapped. The unwrapped layout writes fields of at least 10
    // characters, so its lines are longer than the measure: with four
    // decimals a depth and 18 values measure 192 and are written unwrapped
    // in lines of 211 characters, while 19 values measure 202 and wrap.
    int WritesWrappedLayout(const TavPetrix& well) const override;
    // Every LAS sample begins with its depth.
    int DataGivesDepths() const override;
    // With the data-defined index: the depths that the data read gave become
    // the well's samples, a regular or an irregular index.
    void TakeIndexFromData(TavPetrix& well, int firstNewCurve) override;

    // Curve buffer i holds the values of the curve with index i + 1, slot k
    // the depth m_start + k * m_step; the last slot takes a sample one step
    // beyond the stop depth and is never copied into a curve.
    // The buffers lie in one block, so that a wide file takes one allocation
    // rather than one mapping of its own per curve.
    int m_numCurveBuffers;
    std::vector<float*> m_curveBuffers;
    std::unique_ptr<TavLXSSample> m_sample;
    // The size of the pieces a load on several threads splits the data
    // section into; 0, the default, picks it from the data's size.
    void SetLoadPieceBytes(std::size_t bytes) { m_loadPieceBytes = bytes; }

private:
    friend class PieceLoad;
    // Read the next sample of the data text into the record: one line, or a
    // depth line and value lines. The result is a code of SampleCodes.h.
    int ParseSample(SampleReading& reading, int numCurves);
    int ParseWrappedSample(SampleReading& reading, int numCurves);
    int QueryForContinue(int kind, const char* nonNumber, const char* depth, int expected, int found);
    // Reads the ~A section into the curve buffers, in the steps below.
    void ReadASCIIData(int numCurves);
    // Drops the buffers, the record and the depths of an earlier read.
    void ForgetDataRead();
    // The bytes from the data's start to the end of the file (or of its
    // decoded text), with the file placed at the data's start.
    ULONGLONG FindDataLength();
    // The questions and log entries of the samples, put to the host at once.
    SampleReports HostReports();
    // Before any sample is parsed: blanks the comment lines of the data text
    // (on the workers, when there are any) and reads WRAP YES data whose
    // every line is a whole sample as unwrapped, logging each once.
    void TakeDataLineShapes(char* text, std::size_t length, int numCurves, wellport::detail::WorkerThreads* workers);
    // numCurves buffers of slots floats each in one block, every slot null
    // when fill is set (filled on the workers when there are any).
    void MakeCurveBlock(int numCurves, std::size_t slots, bool fill, wellport::detail::WorkerThreads* workers);
    // One buffer per curve, every slot null, and the record for the samples.
    void MakeCurveBuffers(int numCurves, wellport::detail::WorkerThreads* workers);
    // The data text as the sample loop reads it: up to its first NUL (logged),
    // lines ended by line feeds, tabs as spaces, a line feed after the last
    // line and a closing NUL; textLength its length without the NUL. None
    // when the file ends before dataLength bytes.
    std::unique_ptr<char[]> ReadDataText(ULONGLONG dataLength, std::size_t& textLength, wellport::detail::WorkerThreads* workers);
    // Places the samples on the header's grid, then logs the lines left
    // unread and the samples not placed. The result is a code of SampleCodes.h.
    int ReadSamplesOnGrid(SampleReading& reading, int numCurves);
    // Logs the samples outside the range and those that replaced an earlier one.
    void ReportSamplesNotPlaced();
    // Reads the next sample into the record and converts its words, asking
    // about what does not fit; numValues is the count of its leading numbers
    // that have a curve buffer. The result is a code of SampleCodes.h.
    int ReadSampleValues(SampleReading& reading, int numCurves, int& numValues);
    int ProcessSample(SampleReading& reading, int numCurves);
    // The row block of a load on one thread, made ready for the curve
    // buffers of slots floats each.
    void StartRowBlock(std::size_t slots);
    // Places the first numValues values of a sample on slot of the curve
    // buffers and the null on its slots of the curves up to count, straight
    // or through the row block.
    void PlaceValues(const TavLXSSample& sample, int numValues, std::size_t slot, int count);
    // The slot of a sample of that depth, counted as placed (true) or as
    // dropped outside the buffers (false).
    bool TakeGridSlot(double depth, std::string_view depthText, int& slot);
    // The slot of that depth alone, counting nothing; false outside the
    // buffers. Any thread may ask while a load runs.
    bool GridSlotOf(double depth, int& slot) const;
    // Marks a slot that a sample was placed on, counting the slots of the
    // range filled and the samples that fell on a slot filled before.
    void CountPlacedSample(int slot, std::string_view depthText);
    // Logs the data lines left once every slot of the range is filled.
    void ReportUnreadLines(MemoryInStream& data);
    // The data-defined index: reads every sample of the data text in file
    // order into the curve buffers, its depth into m_dataDepths, then puts
    // the samples in rising depth and finds the index they give. The result
    // is a code of SampleCodes.h.
    int ReadSamplesInFileOrder(SampleReading& reading, int numCurves, const char* text, std::size_t textLength);
    // The buffers of the data-defined index, as long as the most samples the
    // text can hold (at most the memory allowed for samples); gives that count.
    std::size_t MakeFileOrderBuffers(int numCurves, const char* text, std::size_t textLength, wellport::detail::WorkerThreads* workers);
    // The next position of a sample in file order, false (and logged once)
    // when the buffers are full.
    bool TakeFileOrderPosition(std::size_t& count, std::size_t mostSamples, std::string_view depthText);
    // Once the data-defined index has read its count of samples: puts them in
    // rising depth and finds the index. The result is a code of SampleCodes.h.
    int FinishFileOrder(std::size_t count);
    void PutSamplesInRisingDepth();
    void ReportDisagreement(double firstDepth, double lastDepth);

    // The values of the latest data read that their floats cannot hold, as
    // doubles beside the curve buffers; handed to the curves with the floats.
    std::unique_ptr<KeptDoubles> m_keptDoubles;
    // The samples of a load on one thread on their way into the curve buffers.
    std::unique_ptr<RowBlock> m_rowBlock;
    // The splitter of data lines, kept for the reader's life so that every
    // sample reuses its storage; it finds the words of a line in one pass.
    std::unique_ptr<DataLineSplitter> m_splitter;
    // The block of the curve buffers, one allocation for all curves, and its size.
    std::shared_ptr<float[]> m_curveBlock;
    std::size_t m_curveBlockBytes = 0;
    // Gives the block's pages back on threads, before its free, when the load
    // ran on threads and the block is large.
    void ReleaseCurveBlock() noexcept;
    // The memory of the data text the load read, for its curves' arrays,
    // from the data read until the load returns or raises.
    std::unique_ptr<wellport::detail::SpareText> m_spareText;
    // Gives back what the curves did not take of it, and lets it go.
    void ReleaseSpareText() noexcept;
    // The threads of a load on several threads, from its data read until
    // the load returns or raises.
    std::unique_ptr<wellport::detail::WorkerThreads> m_loadWorkers;
    int m_loadThreads;
    std::size_t m_loadPieceBytes;
    // Samples of the latest data read that lay outside the buffers, and the
    // depth text of the first of them, reported once when the read ends.
    int m_numDropped;
    CString m_firstDroppedDepth;
    // Which slots of the range a sample of the latest data read filled, how
    // many, and the samples that fell on a slot filled before, with the depth
    // text of the first of them.
    std::vector<bool> m_slotFilled;
    int m_numFilled;
    int m_numRepeated;
    CString m_firstRepeatedDepth;
    // The file's line of each position of the data text, while it is read;
    // the start of the current sample's first line; and the lines of the
    // first sample outside the range and of the first repeated one.
    std::unique_ptr<wellport::detail::DataLineNumbers> m_lineNumbers;
    const char* m_sampleLineAt = nullptr;
    int m_firstDroppedLine = 0;
    int m_firstRepeatedLine = 0;
    // The file's line that the current sample begins on; 0 outside a read.
    int SampleLine();
    int LineOf(const char* at);
    // The samples each curve buffer holds for the curves (its slots less the
    // spare one), fixed when the buffers are made: a save may change
    // m_numSamples afterwards, and a copy must stay inside the buffers.
    int m_numBufferSamples;
    // What the latest data read gave the data-defined index: whether it ran,
    // each sample's depth in rising order, and the index those depths make.
    int m_dataIndexRead;
    std::vector<double> m_dataDepths;
    int m_dataIrregular;
    double m_dataStep;
    int m_dataDecimals = -1;
    int m_headerDisagrees;
    // With exact numbers, the column widths of the data block, found when
    // Save asks for the layout (which they decide) and used by
    // WriteDataBlock, so that one pass over the numbers finds them.
    const ExactWidths& PreparedExactWidths(const TavPetrix& well) const;
    mutable std::unique_ptr<ExactWidths> m_exactWidths;
    mutable const TavPetrix* m_exactWidthsWell = nullptr;
    int m_layout = kLayoutByWidth;
};
