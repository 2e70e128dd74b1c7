// TavReaderLXS: construction, opening with its mode bits, and the message box.
#include <wellport/readers/TavReaderLXS.h>
#include <wellport/petrix/TavCurveNames.h>
#include <wellport/platform/MessageBox.h>

#include "external/WellModel.h"
#include "readers/LoadProblem.h"

#include <cerrno>

TavReaderLXS::TavReaderLXS()
    : m_dataStart(0),
      m_headerStream(nullptr),
      m_rangeGiven{},
      m_rangeSet(0),
      m_rangeRefused(0),
      m_binaryDataBlock(0),
      m_dataDefinedIndex(0),
      m_declaredStart(TavPetrix::kNullValue),
      m_declaredStop(TavPetrix::kNullValue),
      m_declaredStep(TavPetrix::kNullValue) {
    ClearStuff();
}

TavReaderLXS::~TavReaderLXS() = default;

void TavReaderLXS::ClearStuff() {
    m_header.reset();
    m_dataFirstLine = 0;
    m_decodedText.reset();
    m_firstBlockRead = false;
    m_firstBlockSize = 0;
    m_mode = 0;
    m_flipped = 0;
    m_wrapped = 0;
    m_version1 = 0;
    m_numSamples = 0;
    m_fileSize = 0;
    m_step = TavPetrix::kNullValue;
    m_stop = TavPetrix::kNullValue;
    m_start = TavPetrix::kNullValue;
    m_rangeRefused = 0;
    m_declaredStart = TavPetrix::kNullValue;
    m_declaredStop = TavPetrix::kNullValue;
    m_declaredStep = TavPetrix::kNullValue;
}

void TavReaderLXS::Open(const char* path, unsigned int flags) {
    // A reader opened again starts afresh: the first file's header and range
    // say nothing about the second file.
    if (m_file.IsOpen()) {
        m_file.Close();
        ClearStuff();
        m_depthUnit.Empty();
    }
    CFileException error;
    if (!OpenFile(path, flags, error)) {
        error.m_strFileName.Empty();
        throw error;
    }
    m_fileSize = static_cast<unsigned long>(m_file.GetLengthAtOpen());
    const unsigned int access = flags & 15u;
    if (access == CFile::modeRead || access == CFile::modeReadWrite) m_mode = kModeReadable;
    if (access == CFile::modeWrite || access == CFile::modeReadWrite) m_mode |= kModeWritable;
}

BOOL TavReaderLXS::OpenFile(const char* path, unsigned int flags, CFileException& error) {
    const unsigned int access = flags & 3u;
    if (access != CFile::modeWrite && access != CFile::modeReadWrite) return m_file.Open(path, flags, &error);
    // A file opened for writing is not changed by the opening: an existing
    // file is opened as it is (which checks that it may be written), and what
    // a save writes replaces it only once complete (Save). Where the host asks
    // for a new or emptied file, the reader starts on an empty replacement.
    const bool fresh = (flags & CFile::modeCreate) && !(flags & CFile::modeNoTruncate);
    if (m_file.Open(path, flags & ~static_cast<unsigned int>(CFile::modeCreate), &error)) {
        if (!fresh) return TRUE;
    } else if (error.m_lOsError != ENOENT || !(flags & CFile::modeCreate)) {
        return FALSE;
    }
    return m_file.OpenReplacement(path, &error);
}

void TavReaderLXS::InvalidFile(const char* message) { ReportFileProblem(TavLoadEvent::MalformedFile, message); }

void TavReaderLXS::ReportFileProblem(TavLoadEvent::Kind kind, const char* message) {
    AfxMessageBox(message, TavLoadEventIsUnsupported(kind) ? kUnsupportedFileBox : kMalformedFileBox, 0);
    wellport::detail::RaiseLoadEvent(kind, m_file.GetFileName(), {}, message);
}

int TavReaderLXS::DataGivesDepths() const { return 0; }

void TavReaderLXS::TakeIndexFromData(TavPetrix&, int) {}
