// A host's load and save of one file, written down as text: what the load
// gave (or how it ended), every message box with its answer and every
// error-log entry, the field loader's finding, and the bytes of the LAS and
// LBS files that a save of the loaded well writes. Messages are taken by
// handlers of the calling thread only, and each records which thread ran it.
#pragma once

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/dbload/DBLoadField.h>
#include <wellport/dbload/DBLoader.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>
#include <wellport/platform/MessageBox.h>
#include <wellport/quillan/ErrLog.h>
#include <wellport/quillan/TavProject.h>

#include "support/TestSupport.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace wptest {

// The shortest text that reads back as the same value, in no locale.
template <typename Number>
std::string Exact(Number value) {
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

inline void DescribeWell(std::string& out, const TavPetrix& well) {
    out += "range " + Exact(well.GetStart()) + " " + Exact(well.GetStop()) + " " + Exact(well.GetStep()) + " " +
           well.GetDepthUnit() + " null " + Exact(well.GetNull()) + " samples " +
           std::to_string(well.GetNumSamples()) + "\n";
    const auto items = [&out](const char* kind, int count, auto at) {
        for (int i = 0; i < count; ++i) {
            const TavLXSParam* item = at(i);
            CString text;
            item->GetValue(text);
            out += std::string(kind) + " " + item->GetMnem() + "|" + item->GetUnit() + "|" + text.GetString() + "|" +
                   Exact(item->GetValue()) + "|" + item->GetDesc() + "\n";
        }
    };
    items("info", well.GetNumInfo(), [&well](int i) { return well.GetInfoAt(i); });
    items("param", well.GetNumParams(), [&well](int i) { return well.GetParamAt(i); });
    for (int c = 0; c < well.GetNumCurves(); ++c) {
        const TavLXSCurve* curve = well.GetCurveAt(c);
        out += std::string("curve ") + curve->GetMnem() + "|" + curve->GetUnit() + "|" + curve->GetDesc() + ":";
        for (int i = 0; i < curve->GetNumSamples(); ++i) out += " " + Exact(curve->GetDataPointer()[i]);
        out += "\n";
    }
}

template <typename Reader>
std::string SavedBytes(TavPetrix& well, const std::string& path) {
    {
        Reader writer;
        writer.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        writer.Save(well);
    }
    return ReadAll(path);
}

template <typename Reader>
void LoadWith(const std::string& path, TavPetrix& well) {
    Reader reader;
    reader.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
    reader.Load(well);
}

// Removes the calling thread's own handlers and project on every way out.
struct ThreadHandlersScope {
    ThreadHandlersScope() = default;
    ThreadHandlersScope(const ThreadHandlersScope&) = delete;
    ThreadHandlersScope& operator=(const ThreadHandlersScope&) = delete;
    ~ThreadHandlersScope() {
        SetThreadActiveProject(nullptr);
        AfxSetThreadMessageBoxHandler(MessageBoxHandler());
        TavSSetThreadErrLogHandler(ErrLogHandler());
    }
};

// Loads path on the calling thread, answering every Yes/No question with
// answer, and saves what was loaded as LAS and LBS files in outDir.
inline std::string LoadTranscript(const std::string& path, int answer, const std::filesystem::path& outDir) {
    std::string out;
    const ThreadHandlersScope scope;
    const std::thread::id self = std::this_thread::get_id();
    const auto onThisThread = [self, &out] {
        if (std::this_thread::get_id() != self) out += "!! a handler of another thread ran\n";
    };
    AfxSetThreadMessageBoxHandler([&](const char* text, const char* caption, unsigned int type) {
        onThisThread();
        const bool question = (type & MB_TYPEMASK) == MB_YESNO;
        out += std::string("box ") + caption + ": " + text + (question ? (answer == IDYES ? " -> yes" : " -> no") : "") +
               "\n";
        return question ? answer : IDOK;
    });
    TavSSetThreadErrLogHandler([&](const char* source, const char* message) {
        onThisThread();
        out += std::string("log ") + source + ": " + message + "\n";
    });
    TavProject project;
    project.AddDefaultCurve("DEPTH", "M");
    SetThreadActiveProject(&project);

    TavPetrix well;
    const std::string extension = std::filesystem::path(path).extension().string();
    try {
        if (extension == ".lbs") {
            LoadWith<TavReaderLBS>(path, well);
        } else if (extension == ".las") {
            LoadWith<TavReaderLAS>(path, well);
        } else {
            LoadWith<TavReaderAscii>(path, well);
        }
        out += "loaded\n";
    } catch (const CUserException&) {
        out += "load ended\n";
    } catch (const CFileException& error) {
        out += "file error " + std::to_string(error.m_cause) + "\n";
    }
    DescribeWell(out, well);

    CString wellName;
    DBLoadField field(wellName, DBLoadField::InfoSection, "WELL");
    DBLoader loader(well);
    loader.AddField(field);
    loader.LoadTable();
    out += std::string("field WELL ") + wellName.GetString() + "\n";

    const std::string stem = std::filesystem::path(path).stem().string();
    try {
        out += "saved las\n" + SavedBytes<TavReaderLAS>(well, (outDir / (stem + ".las")).string());
        out += "saved lbs\n" + SavedBytes<TavReaderLBS>(well, (outDir / (stem + ".lbs")).string());
    } catch (const CFileException& error) {
        out += "save failed " + std::to_string(error.m_cause) + "\n";
    }
    return out;
}

}  // namespace wptest
