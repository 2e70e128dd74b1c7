// TavReaderLXS: the reader of the tilde-sectioned header shared by LAS and LBS
// files. It owns the open file, the cached header text and the depth range,
// and leaves the data block to four slots that its subclasses fill.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CFile.h>
#include <wellport/platform/CString.h>
#include <wellport/readers/CLXSLine.h>
#include <wellport/readers/TavFileReader.h>

#include <istream>
#include <memory>
#include <string>
#include <unordered_map>

class TavLXSCurve;
class TavPetrix;

class WELLPORT_API TavReaderLXS : public TavFileReader {
public:
    TavReaderLXS();
    TavReaderLXS(const TavReaderLXS&) = delete;
    TavReaderLXS& operator=(const TavReaderLXS&) = delete;
    ~TavReaderLXS() override;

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

public:
    unsigned long GetSize() const { return m_fileSize; }

protected:
    double GetStart() const { return m_start; }
    double GetStop() const { return m_stop; }
    double GetStep() const { return m_step; }
    int GetNumSamples() const { return m_numSamples; }
    CFile* GetFile() { return &m_file; }
    int IsFlipped() const { return m_flipped; }
    int IsWrapped() const { return m_wrapped; }
    void SetEndOfHeader(const char* marker) { m_endOfHeader = marker; }
    int CheckMode(int bits) const { return m_mode & bits; }
    void ClearStuff();
    // Shows a malformed-file message in a box with an OK button.
    void InvalidFile(const char* message);
    // True when the data block may be read: the header was located (so
    // m_dataStart is valid) and its depth range was not refused.
    int DataAvailable() const { return m_header != nullptr && !m_rangeRefused; }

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
    // Opens the file for Open, leaving a file opened for writing unchanged.
    BOOL OpenFile(const char* path, unsigned int flags, CFileException& error);
    // Adds a text item of the well section, in that section's field order.
    void AddWellTextItem(TavPetrix& well, CLXSLine& line);
    // Refuses a range whose samples could not be placed or held: a zero step,
    // a non-finite limit, or more samples than the file could ever describe.
    void RefuseUnloadableRange();

    int m_rangeRefused;
    // The next suffix to try for each duplicated curve name of m_suffixWell,
    // so that many curves of one name are numbered in linear time.
    std::unordered_map<std::string, int> m_nextDuplicateSuffix;
    const TavPetrix* m_suffixWell;
};
