// DBLoader: loads its table of fields in order and records each matched name
// in the process-wide list s_loadedFields.
#include <wellport/dbload/DBLoader.h>
#include <wellport/dbload/DBLoadField.h>

#include "ascii/StaticOrder.h"

#include <mutex>

namespace {

// Guards s_loadedFields: loaders on several threads append to it.
std::mutex& LoadedFieldsMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

// Created before the library's application object starts, destroyed after it stops.
CStringList DBLoader::s_loadedFields WELLPORT_CREATED_BEFORE_THE_APP;

DBLoader::DBLoader(TavPetrix& well) : m_well(&well) {}

DBLoader::~DBLoader() = default;

void DBLoader::AddField(DBLoadField& field) { m_fields.AddTail(&field); }

void DBLoader::LoadTable() {
    CString name;
    for (POSITION pos = m_fields.GetHeadPosition(); pos != nullptr;) {
        auto* field = static_cast<DBLoadField*>(m_fields.GetNext(pos));
        if (!field->Load(*m_well, &name)) continue;
        const std::lock_guard<std::mutex> lock(LoadedFieldsMutex());
        s_loadedFields.AddTail(name);
    }
}

CStringList& DBLoader::GetLoadedFields() { return s_loadedFields; }

void DBLoader::CopyLoadedFields(CStringList& names) {
    const std::lock_guard<std::mutex> lock(LoadedFieldsMutex());
    for (POSITION pos = s_loadedFields.GetHeadPosition(); pos != nullptr;) names.AddTail(s_loadedFields.GetNext(pos));
}

void DBLoader::ClearLoadedFields() {
    const std::lock_guard<std::mutex> lock(LoadedFieldsMutex());
    s_loadedFields.RemoveAll();
}
