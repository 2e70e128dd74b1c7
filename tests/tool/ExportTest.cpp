// wellport export: CSV and JSON, parsed back and compared with the values
// the library loads.
#include "Fixtures.h"
#include "LoadedFile.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

namespace wptest {
namespace {

using nlohmann::json;

// Checks the export command by reading its CSV and JSON back and comparing them with the well that
// the library loads from the same input, or with the exact text expected from a small file.
// ParseCsv undoes the quoting and gives rows of plain fields; it splits the text at line ends
// first, so it suits output whose fields hold no line break. Shortest gives the text that a float
// must have in the CSV. The later tests cover the choice of curves, depths and format, and the
// exit codes: 1 when the input fails to load, 2 for a wrong command line.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A row starts with one empty field and each separating comma adds another, so an empty
        // field still counts: "101,,30.125" gives three fields.
        std::vector<std::string> fields(1);
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // This case must come before the plain quote, or a doubled quote would close and
            // reopen the field and be lost. Inside quotes the pair stands for one quote character,
            // and the extra step skips its second half: "GR,""X""" becomes GR,"X".
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                // A single quote only switches the state and is not kept; while the state is on,
                // commas belong to the field.
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        rows.push_back(fields);
    }
    return rows;
}

// Without a precision, to_chars writes the fewest digits that read back as the same float, 0.1 and
// not 0.100000001. It adds no terminating zero, so the string ends at the returned pointer; 32
// characters hold any finite float in this form.
std::string Shortest(float value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Each field is checked twice: it must read back as the library's float, and it must be the
// shortest text that does so.
TEST(Export, CsvReadsBackAsTheSameFloats) {
    const struct {
        const char* example;
        Depths depths;  // how the library loads the well to compare
    } examples[] = {
        {"ashgrove-4-17.las", Depths::HeaderGrid},
        {"bracken-2-9-wrapped.las", Depths::HeaderGrid},
        {"ashgrove-4-17-core.csv", Depths::HeaderGrid},
        // Core plugs at uneven depths: one row per plug, at its own depth.
        {"ashgrove-4-17-plugs.las", Depths::FromData},
    };
    for (const auto& [example, depths] : examples) {
        SCOPED_TRACE(example);
        const ToolRun run = RunTool({"export", Example(example)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The tool runs without --grid, so for the examples loaded with HeaderGrid the comparison
        // also demands that the header's grid and the depths of the data agree exactly. The plugs
        // have no even step, so the library must take their depths from the data too.
        const auto well = LoadWithLibrary(Example(example), depths);
        const auto rows = ParseCsv(run.out);
        // A well without samples would pass the loops below without comparing anything.
        ASSERT_GT(well->GetNumSamples(), 0);
        // One row more than the samples, for the heading. This must be an ASSERT because the loops
        // below index the rows by sample number plus one.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(well->GetNumSamples()) + 1);
        // Every row's depth is the well's depth as a double.
        for (int i = 0; i < well->GetNumSamples(); ++i) {
            const std::string& field = rows[static_cast<std::size_t>(i) + 1][0];
            // A field that cannot be parsed leaves this at 0, which then differs from the well's
            // depth, so a missing depth fails too.
            double read = 0;
            std::from_chars(field.data(), field.data() + field.size(), read);
            EXPECT_EQ(read, well->GetDepth(i)) << "row " << i << ": \"" << field << '"';
        }
        ASSERT_EQ(rows[0].size(), static_cast<std::size_t>(well->GetNumCurves()));
        for (int c = 0; c < well->GetNumCurves(); ++c) {
            const TavLXSCurve& curve = *well->GetCurveAt(c);
            EXPECT_EQ(rows[0][static_cast<std::size_t>(c)], curve.GetMnem());
            for (int i = 0; i < curve.GetNumSamples(); ++i) {
                const std::string& field = rows[static_cast<std::size_t>(i) + 1][static_cast<std::size_t>(c)];
                const float value = curve.GetValueAt(i);
                // The null value -999.25 is exact in binary, so the float comparison with == is
                // reliable. With no --null option the export writes such a sample as an empty
                // field.
                if (value == -999.25f) {
                    EXPECT_EQ(field, "") << curve.GetMnem() << " sample " << i;
                    continue;
                }
                float read = 0;
                std::from_chars(field.data(), field.data() + field.size(), read);
                EXPECT_EQ(read, value) << curve.GetMnem() << " sample " << i;
                // Reading back is not enough: 0.100000001 gives the same float as 0.1, and only
                // the second is the expected text.
                EXPECT_EQ(field, Shortest(value));
            }
        }
    }
}

// The renamed curve holds a comma and quotes, so its heading must be quoted and its inner quotes
// doubled. The units row comes straight after the heading, and the null GR sample at 101 becomes
// NA instead of an empty field.
TEST(Export, CsvUnitsRowNullTextAndQuoting) {
    TempDir dir;
    std::string text = kSmallLas;
    // The replaced text is exactly 10 characters long. If the fixture's GR line changes so that
    // find fails, replace throws and the test fails instead of running on the plain file.
    text.replace(text.find(" GR  .GAPI"), 10, " GR,\"X\".GAPI");
    const std::string path = dir.Write("small.las", text);
    const ToolRun run = RunTool({"export", "--units", "--null", "NA", path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "DEPT,\"GR,\"\"X\"\"\",ILD\n"
              "M,GAPI,OHMM\n"
              "100,10,2.5\n"
              "100.5,20,0.1\n"
              "101,NA,30.125\n");
}

TEST(Export, JsonReadsBackAsTheSameWell) {
    const ToolRun run = RunTool({"export", "--format", "json", Example("ashgrove-4-17.las")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json document = json::parse(run.out);
    const auto well = LoadWithLibrary(Example("ashgrove-4-17.las"));

    EXPECT_EQ(document["depth"], json::parse(R"({"start": 1500, "stop": 1520, "step": 0.5, "unit": "M"})"));
    EXPECT_EQ(document["null"], -999.25);
    ASSERT_EQ(document["info"].size(), static_cast<std::size_t>(well->GetNumInfo()));
    EXPECT_EQ(document["info"][0],
              json::parse(R"({"mnemonic": "COMP", "unit": "", "value": "ASHGROVE ENERGY", "description": "COMPANY"})"));
    ASSERT_EQ(document["parameters"].size(), static_cast<std::size_t>(well->GetNumParams()));
    const json& rmf = document["parameters"][5];
    // A numeric parameter is written as a JSON number, while the company name above is a string.
    EXPECT_EQ(rmf, json::parse(R"({"mnemonic": "RMF", "unit": "OHMM", "value": 0.216,
                                   "description": "MUD FILTRATE RESISTIVITY"})"));

    const json& curves = document["curves"];
    ASSERT_EQ(curves.size(), static_cast<std::size_t>(well->GetNumCurves()));
    int nulls = 0;
    for (int c = 0; c < well->GetNumCurves(); ++c) {
        const TavLXSCurve& curve = *well->GetCurveAt(c);
        const json& saved = curves[static_cast<std::size_t>(c)];
        EXPECT_EQ(saved["mnemonic"], curve.GetMnem());
        EXPECT_EQ(saved["unit"], curve.GetUnit());
        EXPECT_EQ(saved["description"], curve.GetDesc());
        const json& values = saved["values"];
        ASSERT_EQ(values.size(), static_cast<std::size_t>(curve.GetNumSamples()));
        for (int i = 0; i < curve.GetNumSamples(); ++i) {
            // The null value appears as a JSON null in the values; the number -999.25 stands only
            // in the document's "null" member.
            if (curve.GetValueAt(i) == -999.25f) {
                EXPECT_TRUE(values[static_cast<std::size_t>(i)].is_null());
                ++nulls;
            } else {
                // The JSON text 42.6971 is read as a double, which is not the float's exact value,
                // so it must be narrowed to float before the comparison.
                EXPECT_EQ(static_cast<float>(values[static_cast<std::size_t>(i)].get<double>()), curve.GetValueAt(i));
            }
        }
    }
    // The fixed count proves that the null branch above really ran.
    EXPECT_EQ(nulls, 3);
    // Floats appear in their shortest form, not as widened doubles.
    EXPECT_NE(run.out.find("42.6971"), std::string::npos);
    // The float nearest to 42.6971 is about 42.6971016 as a double, so finding 42.69710 would mean
    // that the value was widened before it was written.
    EXPECT_EQ(run.out.find("42.69710"), std::string::npos);
}

// With -o the text goes only to the file, and its form is that of standard output: the null GR
// sample at 101 is an empty field.
TEST(Export, OutputFileTakesTheTextInsteadOfStandardOutput) {
    TempDir dir;
    const std::string path = dir.Write("small.las", kSmallLas);
    const ToolRun run = RunTool({"export", path, "-o", dir.File("small.csv")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadAll(dir.File("small.csv")), "DEPT,GR,ILD\n100,10,2.5\n100.5,20,0.1\n101,,30.125\n");
}

TEST(Export, CurvesTopAndBaseChooseTheColumnsAndRows) {
    struct Row {
        std::vector<std::string> options;
        std::string csv;
    };
    // Names match in any case, a repeated name gives one column, the columns follow the order
    // asked for, and the depth comes first without being named. Of the depths 100, 100.5 and 101,
    // the window 100.2 to 100.7 keeps only 100.5. A window past the data leaves the heading alone
    // and still ends with exit code 0.
    const std::vector<Row> rows = {
        {{"--curves", "ILD"}, "DEPT,ILD\n100,2.5\n100.5,0.1\n101,30.125\n"},
        {{"--curves", "ild,GR,Ild"}, "DEPT,ILD,GR\n100,2.5,10\n100.5,0.1,20\n101,30.125,\n"},
        {{"--top", "100.5"}, "DEPT,GR,ILD\n100.5,20,0.1\n101,,30.125\n"},
        {{"--top", "100.2", "--base", "100.7", "--curves", "gr"}, "DEPT,GR\n100.5,20\n"},
        {{"--top", "200"}, "DEPT,GR,ILD\n"},
    };
    TempDir dir;
    const std::string path = dir.Write("small.las", kSmallLas);
    for (const Row& row : rows) {
        std::vector<std::string> arguments = {"export", path};
        arguments.insert(arguments.end(), row.options.begin(), row.options.end());
        SCOPED_TRACE(row.csv);
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, row.csv);
    }
    // The base is inclusive: with --base 100.5 the sample at 100.5 stays, so GR has the values 10
    // and 20.
    const ToolRun exported = RunTool({"export", "--json", path, "--curves", "GR", "--base", "100.5"});
    const auto document = nlohmann::json::parse(exported.out);
    // Only GR was asked for, but the depth curve leads in JSON as it does in CSV.
    ASSERT_EQ(document["curves"].size(), 2u);
    EXPECT_EQ(document["curves"][1]["mnemonic"], "GR");
    EXPECT_EQ(document["curves"][1]["values"], nlohmann::json::parse("[10, 20]"));
    const ToolRun unknown = RunTool({"export", path, "--curves", "XYZ"});
    // An unknown curve counts as a wrong command line, hence 2 and not 1, and the message lists
    // the curves that the file does have.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("export: " + path + " has no curve XYZ (its curves: DEPT, GR, ILD)"), std::string::npos)
        << unknown.err;
}

// The .json ending is enough by itself, and an explicit option gives JSON under another ending
// such as .txt. Asking for CSV in a file that ends in .json is a contradiction and must be
// reported.
TEST(Export, TheOutputsExtensionOrJsonChoosesTheFormat) {
    const std::vector<std::vector<std::string>> jsonWriting = {
        {"export", "small.las", "-o", "out.json"},
        {"export", "--json", "small.las", "-o", "out.txt"},
        {"export", "--format", "json", "small.las", "-o", "out.JSON"},
    };
    for (const auto& arguments : jsonWriting) {
        SCOPED_TRACE(arguments.back());
        TempDir dir;
        dir.Write("small.las", kSmallLas);
        const ToolRun run = RunTool(arguments, dir.path().string());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A search with rfind from position 0 can match only at the very start, so this tests that
        // the file begins with the JSON object and its "depth" member.
        EXPECT_EQ(ReadAll(dir.File(arguments.back())).rfind("{\n  \"depth\"", 0), 0u);
    }
    const ToolRun wrong = RunTool({"export", Example("ashgrove-4-17.las"), "-o", "x.json", "--format", "csv"});
    EXPECT_EQ(wrong.err.rfind("wellport: export: the output x.json ends in .json but is written as CSV\n", 0), 0u)
        << wrong.err;
}

// A units row and a null text exist only in CSV, so with JSON they end in exit code 2 instead of
// being ignored.
TEST(Export, CsvOptionsWithJsonAreAUsageError) {
    EXPECT_EQ(RunTool({"export", "--format", "json", "--units", Example("ashgrove-4-17.las")}).exitCode, 2);
    EXPECT_EQ(RunTool({"export", "--format", "json", "--null", "NA", Example("ashgrove-4-17.las")}).exitCode, 2);
}

// A load that fails must leave no trace on either way out: standard output stays empty and the
// file named by -o is not created, so a script cannot take a partial result for a whole one.
TEST(Export, MalformedHeaderWritesNothing) {
    TempDir dir;
    const std::string path = dir.Write("nomarker.las", kNoMarkerLas);
    const ToolRun toStdout = RunTool({"export", path});
    EXPECT_EQ(toStdout.exitCode, 1);
    EXPECT_EQ(toStdout.out, "");
    const ToolRun toFile = RunTool({"export", "--format", "json", path, "-o", dir.File("out.json")});
    EXPECT_EQ(toFile.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.json")));
}

}  // namespace
}  // namespace wptest
