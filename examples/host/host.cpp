// A minimal host: opens a LAS file, loads it and prints what it holds.
#include <wellport/wellport.h>

#include <cstdio>

// The exit status is 2 for a wrong argument count, 1 when opening or loading throws one of the two
// exceptions caught below, and 0 once the summary is printed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wellport-host FILE.las\n");
        return 2;
    }
    TavPetrix well;
    TavReaderLAS reader;
    try {
        reader.Open(argv[1], CFile::modeRead | CFile::shareDenyWrite);
        // Load takes only the well and reads from the file that Open gave the reader, so Open
        // comes first.
        reader.Load(well);
    } catch (const CFileException& e) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], CFileException::CauseText(e.m_cause));
        return 1;
    } catch (const CUserException&) {
        std::fprintf(stderr, "loading %s was abandoned\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d curves, %d samples from %.4f to %.4f %s\n", argv[1], well.GetNumCurves(),
                well.GetNumSamples(), well.GetStart(), well.GetStop(), well.GetDepthUnit());
    return 0;
}
