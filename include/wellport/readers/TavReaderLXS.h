// TavReaderLXS: the reader of the tilde-sectioned header shared by LAS and LBS
// files. It owns the open file, the cached header text and the depth range,
// and leaves the data block to four slots that its subclasses fill.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CFile.h>
#include <wellport/platform/CString.h>
#include <wellport/platform/MessageBox.h>
#include <wellport/readers/CLXSLine.h>
#include <wellport/readers/LoadEvent.h>
#include <wellport/readers/TavFileReader.h>

#include <istream>
#include <memory>
#include <string>
#include <string_view>

class TavCurveNames;
class TavLXSCurve;
class TavPetrix;

class WELLPORT_API TavReaderLXS : public TavFileReader {
public:
    TavReaderLXS();
    TavReaderLXS(const TavReaderLXS&) = delete;
    TavReaderLXS& operator=(const TavReaderLXS&) = delete;
    ~TavReaderLXS() override;

    // The message boxes of a load and of a save, which a host's handler
    // (platform/MessageBox.h) tells apart by the type it is given; a reader
    // raises these three and no others. Each is followed by its load event
    // (readers/LoadEvent.h).
    // The malformed-file box, with an OK button: the file is malformed (no
    // LAS or LBS header, no end-of-header marker, a header cut by a NUL, a
    // depth range that cannot be loaded); its text says which. The load
    // keeps what it could read, often nothing.
    static constexpr unsigned int kMalformedFileBox = MB_OK;
    // The unsupported-file box, with an OK button and the warning icon: the
    // file is of a version this library does not read (LAS 3.0); nothing of
    // it is loaded.
    static constexpr unsigned int kUnsupportedFileBox = MB_OK | MB_ICONWARNING;
    // The continue question, Yes and No with the error icon: a LAS data
    // sample does not fit the curve definitions. Yes reads on; No ends the
    // load with the user exception.
    static constexpr unsigned int kContinueQuestionBox = MB_YESNO | MB_ICONERROR;

    // Opens the file with the platform's open flags; raises CFileException
    // (cause and errno, no file name) when it cannot be opened. A reader that
    // is already open closes its first file first. Opening for writing leaves
    // an existing file as it is, even when the flags ask for it to be
    // emptied: a save replaces it only once the whole new file is written.
    void Open(const char* path, unsigned int flags) override;
    void Load(TavPetrix& well) override;
    // Writes the well into the open file. A file opened for writing is
    // written beside and replaces the file only when complete and flushed; on
    // any failure the exception is raised, the file is as it was and nothing
    // else is left behind.
    void Save(TavPetrix& well) override;

    // The data slots, in this order.
    virtual int ReadCurveValues(TavLXSCurve& curve, int first, int count) = 0;
    virtual int ReadIntoCRawCurve(TavLXSCurve& curve) = 0;

protected:
    virtual void CheckSizeOfFile(int numCurves) = 0;
    virtual int WriteDataBlock(TavPetrix& well) = 0;
    // 1 when WriteDataBlock will write this well in the wrapped layout. Save
    // asks before it writes the header, so that the header is written once,
    // with the right WRAP line; a subclass that writes wrapped data says so
    // here. The default is 0, unwrapped.
    virtual int WritesWrappedLayout(const TavPetrix& well) const;
    // 1 when the data block gives every sample its own depth, so that the
    // data-defined index comes from the data rather than from the header; the
    // default is 0.
    virtual int DataGivesDepths() const;
    // Called by Load after CheckSizeOfFile and before the curves are filled:
    // a reader whose data gave the samples' depths hands them to the well
    // here, with the curves that this load made (from firstNewCurve on) sized
    // to the samples. The default does nothing.
    virtual void TakeIndexFromData(TavPetrix& well, int firstNewCurve);

public:
    unsigned long GetSize() const { return m_fileSize; }

    // The most bytes that FirstBlock holds.
    static constexpr unsigned int kFirstBlockBytes = 8192;
    // The open file's first bytes, up to kFirstBlockBytes (fewer only when
    // the file is shorter), read where they lie at their first use and kept
    // until the reader is opened again. The header load locates most headers
    // within them, and a host that looks at them for the file's kind takes
    // the same read. For a regular file only; raises CFileException when the
    // read fails.
    std::string_view FirstBlock();

    // What the headers loaded so far said: 1 when a version item began with
    // "1.", 1 when a WRAP item said YES.
    int IsVersion1() const { return m_version1; }
    int IsWrapped() const { return m_wrapped; }
    // STRT, STOP and STEP as the header gave them, before the range is put in
    // rising order or snapped; the null value for an item that is missing or
    // not a number.
    double GetDeclaredStart() const { return m_declaredStart; }
    double GetDeclaredStop() const { return m_declaredStop; }
    double GetDeclaredStep() const { return m_declaredStep; }

    // Exact numbers, a writing option, off by default. Off, a save writes
    // every data value with four decimals, and header numbers and depths
    // with four decimals or, where a value needs more to read back as
    // itself, with as many as it needs. On, it writes each data value as the
    // shortest fixed-point text that reads back as the same 32-bit float and
    // each header number and depth as the shortest that reads back as the
    // same double, in columns as wide as their widest text.
    void SetExactNumbers(int on) { m_exactNumbers = on ? 1 : 0; }
    int HasExactNumbers() const { return m_exactNumbers; }

    // Version 1.2 headers, a writing option, off by default. On, a save
    // writes VERS 1.20 and gives each text item of the well section its
    // description before the colon and its value after it, as version 1
    // files do; numbers (the range, NULL, numeric items) keep their value
    // before the colon, where a version 1 reader takes them too.
    void SetWritesVersion1(int on) { m_writesVersion1 = on ? 1 : 0; }
    int WritesVersion1() const { return m_writesVersion1; }

    // The data-defined index, a reading option, off by default. Off, a load
    // puts the samples on the grid that the header's STRT, STOP and STEP
    // define, the start snapped to a multiple of the step. On, a LAS load
    // takes the well's samples from the depths of its data section: evenly
    // spaced depths give a regular well from the first depth to the last,
    // others (or a header STEP of 0) an irregular well with one sample per
    // data line; a header range that disagrees with the data is logged. An
    // LBS file, whose data hold no depths of their own beyond 32-bit floats,
    // takes the header's range as it stands, without snapping.
    void SetDataDefinedIndex(int on) { m_dataDefinedIndex = on ? 1 : 0; }
    int HasDataDefinedIndex() const { return m_dataDefinedIndex; }

    // Header only, a reading option, off by default. On, a load reads the
    // header as usual (items, parameters, the depth range and the curves'
    // definitions) and stops at the end-of-header marker: the data block is
    // neither read nor parsed, and the curves are made without samples while
    // the well keeps the range and sample count that the header gives.
    void SetHeaderOnly(int on) { m_headerOnly = on ? 1 : 0; }
    int IsHeaderOnly() const { return m_headerOnly; }

protected:
    double GetStart() const { return m_start; }
    double GetStop() const { return m_stop; }
    double GetStep() const { return m_step; }
    int GetNumSamples() const { return m_numSamples; }
    CFile* GetFile() { return &m_file; }
    int IsFlipped() const { return m_flipped; }
    void SetEndOfHeader(const char* marker) { m_endOfHeader = marker; }
    // Says that the data block is raw bytes, not text: the file is then never
    // read as UTF-16 text.
    void SetBinaryDataBlock() { m_binaryDataBlock = 1; }
    // Says that the data read hands the curves a load makes their samples
    // from its own buffers: the curves are made without an array, and one
    // that the data read hands none gets its array of nulls before Load
    // returns or raises, so that no array is filled and then written again.
    void SetCurvesTakeDataBuffers() { m_curvesTakeDataBuffers = 1; }
    // The whole file as UTF-8 text when it is UTF-16, which the header and
    // data offsets then count in; none when the file's bytes are its text.
    const std::string* GetDecodedText() const { return m_decodedText.get(); }
    // The bits of m_mode that Open sets from the access mode of its flags:
    // readable for CFile::modeRead and modeReadWrite, writable for
    // CFile::modeWrite and modeReadWrite. A save asks for the writable bit;
    // CheckMode offers both to subclasses.
    static constexpr int kModeReadable = 16;
    static constexpr int kModeWritable = 1;
    int CheckMode(int bits) const { return m_mode & bits; }
    void ClearStuff();
    // Shows a malformed-file message in a kMalformedFileBox.
    void InvalidFile(const char* message);
    // Shows the message of a problem of that kind in its box, the
    // kUnsupportedFileBox or the kMalformedFileBox, then raises its event.
    void ReportFileProblem(TavLoadEvent::Kind kind, const char* message);
    // True when the data block may be read: the header was located (so
    // m_dataStart is valid) and its depth range was not refused.
    int DataAvailable() const { return m_header != nullptr && !m_rangeRefused; }
    // The line of the file that the data block starts on, counted from 1,
    // once the header is located; 0 before.
    int DataFirstLine() const { return m_dataFirstLine; }

    // Header location.
    int FindStartOfData(unsigned long& headerLength, unsigned long& dataStart);
    void SetupHeader();
    void SeekToData();

    // Header lines.
    int ReadLine(std::istream* stream, CString& line);
    void ParseLine(CLXSLine* line, const char* text);

    // Header load.
    void GatherVersionInfo(CLXSLine& line);
    void SetWellData(TavPetrix& well, CLXSLine& line);
    void AddStringParameter(TavPetrix& well, CLXSLine& line);
    double AddFloatParameter(TavPetrix& well, CLXSLine& line);
    void AddCurve(TavPetrix& well, CLXSLine& line, int index);

    // The most memory that the floats of a load's samples may take: what the
    // file's values can fill, with an allowance for ranges longer than their data.
    double SampleFloatBytesAllowed() const;

    // Depth range.
    void ResolveWellParams(TavPetrix& well);
    void SetupStepValues();

    unsigned long m_dataStart;
    unsigned long m_fileSize;
    double m_start;
    double m_stop;
    double m_step;
    CString m_depthUnit;
    int m_numSamples;
    CFile m_file;
    int m_mode;
    std::istream* m_headerStream;
    std::unique_ptr<char[]> m_header;
    CString m_endOfHeader;
    int m_flipped;
    int m_wrapped;
    int m_version1;

private:
    // FindStartOfData, which first looks in firstBlock, the file's first
    // bytes (the whole file when wholeFile is set), and scans the file only
    // when they do not show where the header ends.
    int FindStartOfData(unsigned long& headerLength, unsigned long& dataStart, std::string_view firstBlock,
                        bool wholeFile);
    // Opens the file for Open, leaving a file opened for writing unchanged.
    BOOL OpenFile(const char* path, unsigned int flags, CFileException& error);
    // Shows why the end-of-header marker was not found: a LAS 3.0 file, a
    // file with no header sections at all, or a header without its marker.
    void ReportMissingEndOfHeader();
    // Takes a LAS file that has header sections and no ~A section whole as
    // its header, with no data: a file that exchanges a well's header only.
    // 0 when the file is not such a file (no header section, LAS 3.0, or not
    // LAS).
    int TakeHeaderWithoutData(unsigned long& headerLength, unsigned long& dataStart);
    // Adds a text item of the well section, in that section's field order.
    void AddWellTextItem(TavPetrix& well, CLXSLine& line);
    // Takes a STRT, STOP or STEP line of the well section into the range
    // members; 0 when the line is none of those.
    int TakeRangeLine(const CLXSLine& line);
    // Starts a load with no range line read and no range set.
    void ForgetRangeLines();
    // Sets the depth range of this load once: resolved and handed to the well,
    // or, when STRT, STOP or STEP is missing, not a number or the null value,
    // reported and handed over as read, with no samples.
    void SetDepthRange(TavPetrix& well);
    // Logs each of STRT, STOP and STEP that gives no usable value, with what
    // that means for the data; 1 if any.
    int ReportUnusableRangeLines(int depthsFromData);
    // Refuses a range whose samples could not be placed or held: a zero step,
    // a non-finite limit, or more samples than the file could ever describe.
    void RefuseUnloadableRange();

    // The value text of this load's STRT, STOP and STEP lines, and whether
    // each was given.
    CString m_rangeText[3];
    int m_rangeGiven[3];
    // The descriptions of this load's STRT, STOP and STEP lines, which their
    // items keep.
    CString m_rangeDescription[3];
    // The depth range of this load is set; later range lines are not used.
    int m_rangeSet;
    int m_rangeRefused;
    int m_binaryDataBlock;
    int m_curvesTakeDataBuffers = 0;
    std::unique_ptr<std::string> m_decodedText;
    // FirstBlock's bytes once read (kept in the reader, whose loads would
    // otherwise take a large block of the heap for them), and how many there are.
    bool m_firstBlockRead = false;
    std::size_t m_firstBlockSize = 0;
    char m_firstBlock[kFirstBlockBytes];
    int m_exactNumbers = 0;
    int m_writesVersion1 = 0;
    int m_dataDefinedIndex;
    int m_headerOnly = 0;
    double m_declaredStart;
    double m_declaredStop;
    double m_declaredStep;
    // The names of the curves that this load gives its well.
    std::unique_ptr<TavCurveNames> m_curveNames;
    int m_dataFirstLine = 0;
    // The file has no data section: its range holds no samples.
    int m_noDataSection = 0;
};
