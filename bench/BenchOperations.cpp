// The benchmark's operations: library loads and saves through the readers,
// and their floors (the reference reader and writer, raw reads and writes).
#include "bench/BenchOperations.h"

#include "bench/BatchConvert.h"
#include "bench/FileBytes.h"
#include "bench/ParallelReference.h"
#include "bench/ReferenceReader.h"
#include "bench/ReferenceWriter.h"
#include "bench/ToolBatch.h"
#include "bench/ToolConversion.h"
#include "bench/WellGenerator.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/MessageBox.h>
#include <wellport/quillan/ErrLog.h>

#include <algorithm>
#include <atomic>
#include <type_traits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

constexpr int kMainSamples = 200000;
// Curve counts leave out the depth, so a well of this shape has 21 columns, which is why the
// readers below ask for numCurves + 1.
constexpr int kMainCurves = 20;
// The most curves of nine-character values that a save keeps unwrapped.
constexpr int kUnwrappedSaveCurves = 18;
constexpr int kWideSamples = 50000;
constexpr int kWideCurves = 150;
// The goals are ratios of an operation's median time to its floor's: with 1.5, a floor of 100 ms
// allows 150 ms. This one serves the LAS loads from the small files and the LAS saves with classic
// numbers.
constexpr double kLasGoal = 1.5;
constexpr double kExactSaveGoal = 1.5;
constexpr double kLbsGoal = 1.3;
constexpr double kDataIndexLoadGoal = 1.3;

// The large files, each about 1 GB at full scale (values take ten bytes or
// so in a line): 8 and 200 curves unwrapped, 20 wrapped. A load on one
// thread stays within 1.2 times the reference reader; on every core within
// 1.5 times the parallel reference reader, and at least six times faster
// than the load on one thread.
constexpr double kLargeFileBytes = 1e9;
// Divides the wanted file size to find the number of samples, so a change here changes the size of
// the large files, not how a value is written.
constexpr double kLargeValueBytes = 10.5;
constexpr double kOneThreadGoal = 1.2;
constexpr double kAllCoresGoal = 1.5;
// A goal below one asks the operation to beat its floor: a load of 60 seconds on one thread must
// take at most 10 on every core.
constexpr double kAllCoresOverOneThreadGoal = 1.0 / 6;
// One entry describes a generated file and the three rows measured on it; the rows' ids are the id
// with "-1", "-all" or "-speedup" added.
struct LargeFile {
    const char* id;
    const char* name;
    int numCurves;  // besides the depth
    bool wrapped;
};
// The first entry has a second use: MakeCases passes its path to AddMemoryCases, so reordering the
// table changes the file those cases receive.
constexpr LargeFile kLargeFiles[] = {
    {"large-8", "large-8-curves.las", 8, false},
    {"large-200", "large-200-curves.las", 200, false},
    {"large-wrapped", "large-wrapped.las", 20, true},
};

// The large comma-separated file, about 1 GB at full scale (a value takes
// nine bytes or so with its comma): the depth and 20 curves. A load on one
// thread stays within 1.3 times the reference reader; on every core it has
// the goals of the large LAS files.
constexpr int kCsvCurves = 20;
constexpr double kCsvValueBytes = 9.4;
constexpr double kCsvGoal = 1.3;

// The batch: a few hundred small files, converted on one thread (its floor)
// and on every core; the goal is at most half the time of one thread.
constexpr int kBatchFiles = 300;
// The scale shortens these files and leaves their number at 300; the tool's batch does the reverse
// and scales the number of files.
constexpr int kBatchSamples = 2000;
constexpr double kBatchGoal = 0.5;

// The tool's batches: many small files converted by the tool on one thread
// (the floor) and on every core, into a folder on a memory file system and
// on the disk; the goals are a sixth and a third of one thread's time.
constexpr int kToolBatchFiles = 10000;
constexpr int kToolBatchSamples = 100;
constexpr double kToolBatchMemoryGoal = 1.0 / 6;
constexpr double kToolBatchDiskGoal = 1.0 / 3;

// Counted by the process-wide handlers, which any thread may call.
std::atomic<int> g_channelMessages{0};

// Rounds down but keeps at least one, so a small scale still leaves data to work on: 2000 samples
// at 0.0001 come to 0.2, which becomes 1.
int Scaled(int count, double scale) { return std::max(1, static_cast<int>(count * scale)); }

// GenerateInputs and MakeCases both derive their shapes from these functions. The reference
// readers are told the number of rows and columns from the shape, so the two must be given the
// same scale and seed. The other shapes add a fixed offset to the seed.
WellShape MainShape(const BenchConfig& config) {
    return {Scaled(kMainSamples, config.scale), kMainCurves, config.seed};
}

WellShape WideShape(const BenchConfig& config) {
    return {Scaled(kWideSamples, config.scale), kWideCurves, config.seed + 1};
}

WellShape LargeShape(const BenchConfig& config, const LargeFile& file) {
    // The depth counts as a column. For 8 curves, 1e9 / (10.5 * 9) gives 10582010 samples at full
    // scale; for 200 curves, 1e9 / (10.5 * 201) gives 473821.
    const double samples = kLargeFileBytes / (kLargeValueBytes * (file.numCurves + 1));
    return {Scaled(static_cast<int>(samples), config.scale), file.numCurves, config.seed + 2};
}

WellShape CsvShape(const BenchConfig& config) {
    // At full scale 1e9 / (9.4 * 21) gives 5065856 samples.
    const double samples = kLargeFileBytes / (kCsvValueBytes * (kCsvCurves + 1));
    return {Scaled(static_cast<int>(samples), config.scale), kCsvCurves, config.seed + 3};
}

std::string InDir(const BenchConfig& config, const char* name) { return config.dir + "/" + name; }

// The standard library may report 0 when it cannot tell the number of cores; that counts as one.
unsigned Cores() { return std::max(1u, std::thread::hardware_concurrency()); }

// Copies the curves in the well's own order, so that CompareOutcomes can match them by position
// with the columns of a reference reader. The copy lets the outcome outlive the well.
std::vector<std::vector<float>> WellColumns(const TavPetrix& well) {
    std::vector<std::vector<float>> columns;
    for (int c = 0; c < well.GetNumCurves(); ++c) {
        const TavLXSCurve* curve = well.GetCurveAt(c);
        const float* data = curve->GetDataPointer();
        columns.emplace_back(data, data + curve->GetNumSamples());
    }
    return columns;
}

// Open + Load of one file into a new well, on the header's grid or with the
// data-defined index (readers that have both), on that many threads (0 for
// every core; readers that load on threads).
template <typename Reader>
class LibraryLoad : public BenchOperation {
public:
    // The defaults make a plain load on one thread. MakeCases passes 0 threads for every core,
    // while the parallel floors receive the actual number.
    explicit LibraryLoad(std::string path, bool dataDefinedIndex = false, int threads = 1)
        : m_path(std::move(path)), m_dataDefinedIndex(dataDefinedIndex), m_threads(threads) {}

    void Prepare() override {
        // A new well for the run, made outside the timing, so the load does not add to the curves
        // of an earlier one.
        m_well = std::make_unique<TavPetrix>();
        m_failure.clear();
    }

    void Run() override {
        try {
            Reader reader;
            // The requires tests depend on the template's reader type, so a reader without one of
            // these setters still compiles and skips that call. The settings are made before Open
            // and Load, since a reader uses them while it loads.
            if constexpr (requires { reader.SetDataDefinedIndex(1); }) reader.SetDataDefinedIndex(m_dataDefinedIndex ? 1 : 0);
            if constexpr (requires { reader.SetLoadThreads(1); }) reader.SetLoadThreads(m_threads);
            reader.Open(m_path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
            reader.Load(*m_well);
        } catch (const CException& e) {
            // A failed load is kept as text rather than passed on; CompareOutcomes reports it
            // before it looks at any column.
            m_failure = std::string("the load raised ") + e.what();
        }
    }

    // Frees the well outside the timing. Outcome reads the well, so it has to be called after
    // Prepare and before this.
    void Finish() override { m_well.reset(); }

    BenchOutcome Outcome() const override { return {WellColumns(*m_well), {}, m_failure}; }

private:
    std::string m_path;
    bool m_dataDefinedIndex;
    int m_threads;
    std::unique_ptr<TavPetrix> m_well;
    std::string m_failure;
};

// Open + Save of a generated well, with classic or exact numbers.
template <typename Reader>
class LibrarySave : public BenchOperation {
public:
    // The reader type must offer SetExactNumbers, which Run calls without the test that
    // LibraryLoad makes for its setters.
    LibrarySave(WellShape shape, std::string path, bool exact = false)
        : m_shape(shape), m_path(std::move(path)), m_exact(exact) {}

    void Prepare() override {
        // Generating the well is left to Prepare, so that the timed part is the save alone.
        m_well = GenerateWell(m_shape);
        m_failure.clear();
    }

    void Run() override {
        try {
            Reader reader;
            reader.SetExactNumbers(m_exact ? 1 : 0);
            reader.Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite);
            reader.Save(*m_well);
        } catch (const CException& e) {
            m_failure = std::string("the save raised ") + e.what();
        }
    }

    void Finish() override { m_well.reset(); }

    BenchOutcome Outcome() const override { return {{}, m_path, m_failure}; }

private:
    WellShape m_shape;
    std::string m_path;
    bool m_exact;
    std::unique_ptr<TavPetrix> m_well;
    std::string m_failure;
};

class ReferenceLoad : public BenchOperation {
public:
    ReferenceLoad(std::string path, WellShape shape) : m_path(std::move(path)), m_shape(shape) {}

    // The floor is told the size of the table in advance: the depth and the curves, by the number
    // of samples. The shape must be the one the file was generated with.
    void Run() override { m_columns = ReadLasReference(m_path, m_shape.numCurves + 1, m_shape.numSamples); }
    void Finish() override { m_columns = {}; }
    BenchOutcome Outcome() const override { return {m_columns, {}, {}}; }

private:
    std::string m_path;
    WellShape m_shape;
    std::vector<std::vector<float>> m_columns;
};

class ParallelReferenceLoad : public BenchOperation {
public:
    ParallelReferenceLoad(std::string path, WellShape shape, unsigned threads)
        : m_path(std::move(path)), m_shape(shape), m_threads(threads) {}

    void Run() override {
        // Takes the thread count as given, so the caller passes the number of cores and not the 0
        // that the library's loads accept.
        m_columns = ReadLasReferenceParallel(m_path, m_shape.numCurves + 1, m_shape.numSamples, m_threads);
    }
    void Finish() override { m_columns = {}; }
    BenchOutcome Outcome() const override { return {m_columns, {}, {}}; }

private:
    std::string m_path;
    WellShape m_shape;
    unsigned m_threads;
    std::vector<std::vector<float>> m_columns;
};

// The floors of a comma-separated file: the reference reader on one thread,
// or its parallel form on threads (more than one).
class CsvReferenceLoad : public BenchOperation {
public:
    CsvReferenceLoad(std::string path, WellShape shape, unsigned threads)
        : m_path(std::move(path)), m_shape(shape), m_threads(threads) {}

    void Run() override {
        const int columns = m_shape.numCurves + 1;
        // On a machine with one core the row for every core also takes the reader for one thread
        // here.
        m_columns = m_threads > 1 ? ReadCsvReferenceParallel(m_path, columns, m_shape.numSamples, m_threads)
                                  : ReadCsvReference(m_path, columns, m_shape.numSamples);
    }
    void Finish() override { m_columns = {}; }
    BenchOutcome Outcome() const override { return {m_columns, {}, {}}; }

private:
    std::string m_path;
    WellShape m_shape;
    unsigned m_threads;
    std::vector<std::vector<float>> m_columns;
};

// The save's floor: the file composed in one buffer and replaced durably.
class ReferenceSave : public BenchOperation {
public:
    ReferenceSave(WellShape shape, std::string path, LasLayout layout)
        : m_shape(shape), m_path(std::move(path)), m_layout(layout) {}

    void Prepare() override { m_well = GenerateWell(m_shape); }
    void Run() override {
        // Composing the text is part of the timed run, as formatting the numbers is part of the
        // library's save; generating the well is not.
        const FileBytes file = ComposeLas(*m_well, m_layout);
        ReplaceWholeFile(m_path, file.data.get(), file.size);
    }
    void Finish() override { m_well.reset(); }
    BenchOutcome Outcome() const override { return {{}, m_path, {}}; }

private:
    WellShape m_shape;
    std::string m_path;
    LasLayout m_layout;
    std::unique_ptr<TavPetrix> m_well;
};

// The exact save's floor: std::to_chars of every number straight into one
// buffer, the column widths already known, and one durable replacement.
class ReferenceExactSave : public BenchOperation {
public:
    ReferenceExactSave(WellShape shape, std::string path) : m_shape(shape), m_path(std::move(path)) {}

    void Prepare() override {
        m_well = GenerateWell(m_shape);
        // The widths depend on the well's values, so they are found again whenever a new well is
        // generated, and outside the timing.
        m_widths = ExactColumnWidths(*m_well);
    }
    void Run() override {
        const FileBytes file = ComposeExactLas(*m_well, m_widths);
        ReplaceWholeFile(m_path, file.data.get(), file.size);
    }
    void Finish() override { m_well.reset(); }
    BenchOutcome Outcome() const override { return {{}, m_path, {}}; }

private:
    WellShape m_shape;
    std::string m_path;
    std::unique_ptr<TavPetrix> m_well;
    std::vector<int> m_widths;
};

// One read of the whole LBS file; its columns are decoded only for the check.
class RawRead : public BenchOperation {
public:
    RawRead(std::string path, WellShape shape) : m_path(std::move(path)), m_shape(shape) {}

    void Run() override { m_bytes = ReadWholeFile(m_path); }
    void Finish() override { m_bytes = {}; }

    // Checks what Run read: it finds the line that ends the header and cuts the bytes after it
    // into columns. This work stays out of Run, whose time is the floor of the LBS load.
    BenchOutcome Outcome() const override {
        BenchOutcome outcome;
        const char* begin = m_bytes.data.get();
        // Searches by length, since the file holds binary data with zero bytes that would end a
        // string search. The first match counts, and the data begins right after its four bytes.
        const char* marker = static_cast<const char*>(memmem(begin, m_bytes.size, "~B\r\n", 4));
        if (marker == nullptr) return {{}, {}, "no ~B line"};
        const char* data = marker + 4;
        const std::size_t n = static_cast<std::size_t>(m_shape.numSamples);
        for (int c = 0; c <= m_shape.numCurves; ++c) {
            std::vector<float> column(n);
            // Columns lie one after another, n floats apiece. With 200000 samples, column 2 starts
            // 2 * 200000 * 4 = 1600000 bytes after the marker.
            const std::size_t offset = static_cast<std::size_t>(c) * n * sizeof(float);
            // Tested before the copy, so a truncated file gives a failure text instead of a read
            // past the buffer.
            if (static_cast<std::size_t>(data - begin) + offset + n * sizeof(float) > m_bytes.size) {
                return {{}, {}, "the LBS file is short"};
            }
            // Copied as bytes because the header's length decides where the data starts, which
            // need not be an address aligned for a float.
            std::memcpy(column.data(), data + offset, n * sizeof(float));
            outcome.columns.push_back(std::move(column));
        }
        return outcome;
    }

private:
    std::string m_path;
    WellShape m_shape;
    FileBytes m_bytes;
};

// One durable replacement with the bytes of the LBS file, composed beforehand.
class RawWrite : public BenchOperation {
public:
    RawWrite(WellShape shape, std::string path) : m_shape(shape), m_path(std::move(path)) {}

    // The generated well is a temporary that is gone when this line ends; the composed bytes are
    // what stays for Run.
    void Prepare() override { m_bytes = ComposeLbs(*GenerateWell(m_shape)); }
    void Run() override { ReplaceWholeFile(m_path, m_bytes.data.get(), m_bytes.size); }
    void Finish() override { m_bytes = {}; }
    BenchOutcome Outcome() const override { return {{}, m_path, {}}; }

private:
    WellShape m_shape;
    std::string m_path;
    FileBytes m_bytes;
};

// The size of a well's values as floats, depth included: the main shape at full scale gives 200000
// * 21 * 4 = 16800000 bytes. The main program allows a load the file's size, twice this figure and
// a fixed allowance; a case with 0 gets no memory goal from it.
double FloatBytes(const WellShape& shape) {
    return static_cast<double>(shape.numSamples) * (shape.numCurves + 1) * sizeof(float);
}

// Packs an operation's constructor arguments into a function that builds a new operation at each
// call, since a case is built afresh for the check, for the timed runs and for the memory probe.
// The arguments are captured by value because the function outlives the locals of MakeCases.
template <typename Operation, typename... Args>
std::function<std::unique_ptr<BenchOperation>()> Maker(Args... args) {
    return [=] { return std::unique_ptr<BenchOperation>(new Operation(args...)); };
}

}  // namespace

// Writes the files that MakeCases names, so it has to finish before an operation runs. File names
// appear in both functions and must be changed together.
void GenerateInputs(const BenchConfig& config) {
    // One well becomes the unwrapped, wrapped and LBS files, so these three differ in format and
    // not in the data they were written from.
    const auto well = GenerateWell(MainShape(config));
    WriteLasReference(InDir(config, "unwrapped.las"), *well, LasLayout::Unwrapped);
    WriteLasReference(InDir(config, "wrapped.las"), *well, LasLayout::Wrapped);
    const FileBytes lbs = ComposeLbs(*well);
    WriteWholeFile(InDir(config, "unwrapped.lbs"), lbs.data.get(), lbs.size);
    const auto wide = GenerateWell(WideShape(config));
    WriteLasReference(InDir(config, "wide.las"), *wide, LasLayout::Unwrapped);
    for (const LargeFile& file : kLargeFiles) {
        // The well is a temporary, freed before the next file's well is generated, so the large
        // wells are not held in memory together.
        WriteLasReference(InDir(config, file.name), *GenerateWell(LargeShape(config, file)),
                          file.wrapped ? LasLayout::Wrapped : LasLayout::Unwrapped);
    }
    WriteCsvReference(InDir(config, "large.csv"), *GenerateWell(CsvShape(config)));
    // The batch's inputs, and all of them in one file, whose size the row's
    // figures are relative to.
    std::ofstream joined(InDir(config, "batch-inputs.all"), std::ios::binary);
    for (const std::string& path :
         GenerateBatchInputs(InDir(config, "batch"), kBatchFiles, Scaled(kBatchSamples, config.scale), config.seed)) {
        const FileBytes bytes = ReadWholeFile(path);
        joined.write(bytes.data.get(), static_cast<std::streamsize>(bytes.size));
    }
    // The tool's batch inputs, on the disk and, when there is one, on a
    // memory file system.
    std::vector<std::string> folders = {config.dir};
    // An empty name means there is no memory file system to use; then the tool's batch is
    // generated on the disk alone.
    if (const std::string memory = MemoryFolderFor(config.dir); !memory.empty()) folders.push_back(memory);
    for (const std::string& folder : folders) {
        std::filesystem::create_directories(folder);
        std::ofstream all(folder + "/tool-batch-inputs.all", std::ios::binary);
        // Here the scale sets the number of files: at 0.01 there are 100 files of 100 samples,
        // where the batch above has 300 files of 20.
        for (const std::string& path : GenerateBatchInputs(folder + "/tool-batch", Scaled(kToolBatchFiles, config.scale),
                                                           kToolBatchSamples, config.seed)) {
            const FileBytes bytes = ReadWholeFile(path);
            all.write(bytes.data.get(), static_cast<std::streamsize>(bytes.size));
        }
    }
    GenerateMemoryInputs(config);
}

// Describes the rows without running anything. A case lists its id, label, the file that gives its
// size, time goal, float bytes, and the makers of operation and floor. The process that measures a
// peak calls this again and finds its case by id, so the same configuration must give the same ids
// and shapes.
std::vector<BenchCase> MakeCases(const BenchConfig& config) {
    const WellShape main = MainShape(config);
    const WellShape wide = WideShape(config);
    WellShape narrow = main;
    // The same samples and seed as the main shape, with two curves fewer so that the save stays
    // unwrapped.
    narrow.numCurves = kUnwrappedSaveCurves;

    std::vector<BenchCase> cases;
    auto addLoad = [&](const char* id, const char* label, const char* name, WellShape shape) {
        const std::string path = InDir(config, name);
        cases.push_back({id, label, path, kLasGoal, FloatBytes(shape), Maker<LibraryLoad<TavReaderLAS>>(path),
                         Maker<ReferenceLoad>(path, shape)});
    };
    addLoad("las-load", "LAS load", "unwrapped.las", main);
    addLoad("las-load-wrapped", "LAS load, wrapped", "wrapped.las", main);
    addLoad("las-load-wide", "LAS load, wide", "wide.las", wide);
    const std::string unwrappedIn = InDir(config, "unwrapped.las");
    // Reads the same file against the same floor as the plain load, so the two rows can be
    // compared directly; the goal here is the tighter one.
    cases.push_back({"las-load-data-index", "LAS load, data index", unwrappedIn, kDataIndexLoadGoal,
                     FloatBytes(main), Maker<LibraryLoad<TavReaderLAS>>(unwrappedIn, true),
                     Maker<ReferenceLoad>(unwrappedIn, main)});

    const unsigned allCores = Cores();
    for (const LargeFile& file : kLargeFiles) {
        const std::string path = InDir(config, file.name);
        const WellShape shape = LargeShape(config, file);
        const std::string label = std::string("LAS ") + (file.wrapped ? "wrapped, " : "") +
                                  std::to_string(file.numCurves) + " curves, large";
        const std::string cores = std::to_string(allCores) + " threads";
        cases.push_back({std::string(file.id) + "-1", label + ", 1 thread", path, kOneThreadGoal, FloatBytes(shape),
                         Maker<LibraryLoad<TavReaderLAS>>(path, false, 1), Maker<ReferenceLoad>(path, shape)});
        cases.push_back({std::string(file.id) + "-all", label + ", " + cores, path, kAllCoresGoal, FloatBytes(shape),
                         Maker<LibraryLoad<TavReaderLAS>>(path, false, 0),
                         Maker<ParallelReferenceLoad>(path, shape, allCores)});
        // Both sides are library loads, so the check also shows that loading on every core gives
        // bit for bit the columns of the load on one thread.
        cases.push_back({std::string(file.id) + "-speedup", label + ", " + cores + " over 1 thread", path,
                         kAllCoresOverOneThreadGoal, FloatBytes(shape), Maker<LibraryLoad<TavReaderLAS>>(path, false, 0),
                         Maker<LibraryLoad<TavReaderLAS>>(path, false, 1)});
    }

    const std::string csvIn = InDir(config, "large.csv");
    const WellShape csv = CsvShape(config);
    const std::string csvLabel = "CSV " + std::to_string(kCsvCurves) + " curves, large";
    const std::string csvCores = std::to_string(allCores) + " threads";
    cases.push_back({"csv-large-1", csvLabel + ", 1 thread", csvIn, kCsvGoal, FloatBytes(csv),
                     Maker<LibraryLoad<TavReaderAscii>>(csvIn, false, 1), Maker<CsvReferenceLoad>(csvIn, csv, 1u)});
    cases.push_back({"csv-large-all", csvLabel + ", " + csvCores, csvIn, kAllCoresGoal, FloatBytes(csv),
                     Maker<LibraryLoad<TavReaderAscii>>(csvIn, false, 0), Maker<CsvReferenceLoad>(csvIn, csv, allCores)});
    // As in the LAS speedup rows, the floor is the library's own load on one thread rather than a
    // reference reader.
    cases.push_back({"csv-large-speedup", csvLabel + ", " + csvCores + " over 1 thread", csvIn,
                     kAllCoresOverOneThreadGoal, FloatBytes(csv), Maker<LibraryLoad<TavReaderAscii>>(csvIn, false, 0),
                     Maker<LibraryLoad<TavReaderAscii>>(csvIn, false, 1)});

    const std::string lbsIn = InDir(config, "unwrapped.lbs");
    cases.push_back({"lbs-load", "LBS load", lbsIn, kLbsGoal, 0, Maker<LibraryLoad<TavReaderLBS>>(lbsIn),
                     Maker<RawRead>(lbsIn, main)});

    // Operation and floor write to separate paths, so both outputs exist when they are compared
    // byte by byte. The layout must be the one the library's save chooses for that number of
    // curves, or the check reports a difference.
    auto addSave = [&](const char* id, const char* label, const char* name, WellShape shape, LasLayout layout) {
        const std::string path = InDir(config, name);
        const std::string floorPath = path + ".floor";
        cases.push_back({id, label, floorPath, kLasGoal, 0, Maker<LibrarySave<TavReaderLAS>>(shape, path),
                         Maker<ReferenceSave>(shape, floorPath, layout)});
    };
    addSave("las-save", "LAS save (18 curves)", "save-unwrapped.las", narrow, LasLayout::Unwrapped);
    addSave("las-save-wrapped", "LAS save, wrapped", "save-wrapped.las", main, LasLayout::Wrapped);

    const std::string exactOut = InDir(config, "save-exact.las");
    // The narrow shape again, and the third argument of the save turns on exact numbers; the
    // floor's file gives the row its size.
    cases.push_back({"las-save-exact", "LAS save, exact", exactOut + ".floor", kExactSaveGoal, 0,
                     Maker<LibrarySave<TavReaderLAS>>(narrow, exactOut, true),
                     Maker<ReferenceExactSave>(narrow, exactOut + ".floor")});

    const std::string lbsOut = InDir(config, "save.lbs");
    cases.push_back({"lbs-save", "LBS save", lbsOut + ".floor", kLbsGoal, 0, Maker<LibrarySave<TavReaderLBS>>(main, lbsOut),
                     Maker<RawWrite>(main, lbsOut + ".floor")});

    std::vector<std::string> batch;
    // Rebuilds the paths by the naming scheme of GenerateBatchInputs instead of listing the
    // folder; a change to one needs the same change here.
    for (int i = 0; i < kBatchFiles; ++i) batch.push_back(InDir(config, "batch") + "/well-" + std::to_string(i) + ".las");
    const unsigned cores = Cores();
    // The floor is the same conversion with one job. The output folders differ, so neither run
    // overwrites what the other is compared with.
    cases.push_back({"batch", "Batch of " + std::to_string(kBatchFiles) + ", -j " + std::to_string(cores),
                     InDir(config, "batch-inputs.all"), kBatchGoal, 0,
                     Maker<BatchConvert>(batch, InDir(config, "batch-out-many"), cores),
                     Maker<BatchConvert>(batch, InDir(config, "batch-out-one"), 1u)});

    // Must be the same scaled count that GenerateInputs used, or the list would name files that
    // were not written.
    const int toolFiles = Scaled(kToolBatchFiles, config.scale);
    auto addToolBatch = [&](const char* id, const char* where, const std::string& folder, double goal) {
        std::vector<std::string> inputs;
        for (int i = 0; i < toolFiles; ++i) inputs.push_back(folder + "/tool-batch/well-" + std::to_string(i) + ".las");
        cases.push_back({id, "Tool batch of " + std::to_string(toolFiles) + ", " + where + ", -j " + std::to_string(cores),
                         folder + "/tool-batch-inputs.all", goal, 0,
                         Maker<ToolBatch>(inputs, folder + "/tool-batch-out-many", cores),
                         Maker<ToolBatch>(inputs, folder + "/tool-batch-out-one", 1u)});
    };
    // Without a memory file system this row is left out rather than reported as failed.
    if (const std::string memory = MemoryFolderFor(config.dir); !memory.empty()) {
        addToolBatch("tool-batch-tmpfs", "tmpfs", memory, kToolBatchMemoryGoal);
    }
    addToolBatch("tool-batch-disk", "disk", config.dir, kToolBatchDiskGoal);
    AddMemoryCases(cases, config, InDir(config, kLargeFiles[0].name));
    return cases;
}

// Returns an empty text when the two agree and otherwise the first difference found. Failures come
// first, the operation's before the floor's, because the output of a failed run says nothing. An
// operation that names a file is compared by file, any other by columns.
std::string CompareOutcomes(const BenchOutcome& operation, const BenchOutcome& floor) {
    if (!operation.failure.empty()) return operation.failure;
    if (!floor.failure.empty()) return "floor: " + floor.failure;
    if (!operation.file.empty()) {
        const FileBytes mine = ReadWholeFile(operation.file);
        const FileBytes theirs = ReadWholeFile(floor.file);
        // The comparison stops at the shorter length, so a file that is cut off is reported at its
        // end: 100 bytes that match the start of 120 give "byte 100". Offsets count from 0.
        const std::size_t common = std::min(mine.size, theirs.size);
        const auto differ = std::mismatch(mine.data.get(), mine.data.get() + common, theirs.data.get());
        const std::size_t at = static_cast<std::size_t>(differ.first - mine.data.get());
        if (at == common && mine.size == theirs.size) return {};
        return "output differs from the reference at byte " + std::to_string(at);
    }
    if (operation.columns.size() != floor.columns.size()) {
        return std::to_string(operation.columns.size()) + " curves, expected " +
               std::to_string(floor.columns.size());
    }
    for (std::size_t c = 0; c < floor.columns.size(); ++c) {
        const auto& mine = operation.columns[c];
        const auto& theirs = floor.columns[c];
        if (mine.size() != theirs.size()) return "curve " + std::to_string(c + 1) + " has a different length";
        // Compares bits, not numbers: 0.0 and -0.0 count as different, and a NaN matches a NaN of
        // the same bits, which == would reject.
        if (std::memcmp(mine.data(), theirs.data(), mine.size() * sizeof(float)) != 0) {
            return "curve " + std::to_string(c + 1) + " holds other values";
        }
    }
    return {};
}

// Replaces the dialogs and the error log for the whole process, so a run does not wait for an
// answer. A yes/no question is answered with no, other messages with OK. The main program calls
// this before any operation runs.
void InstallQuietChannels() {
    AfxSetMessageBoxHandler([](const char*, const char*, unsigned int type) {
        ++g_channelMessages;
        return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    });
    TavSSetErrLogHandler([](const char*, const char*) { ++g_channelMessages; });
}

int TakeChannelMessages() {
    // Reads and clears in one atomic step, so a message raised by another thread in between is not
    // lost. The main program calls it once before an operation to drop older messages and once
    // after to get the operation's own.
    return g_channelMessages.exchange(0);
}
