// DBLoader: loads its table of fields in order and records each matched name.
// The process-wide list s_loadedFields is defined beside the library's
// application object, which fixes the order of the library's static objects.
#include <wellport/dbload/DBLoader.h>
#include <wellport/dbload/DBLoadField.h>

DBLoader::DBLoader(TavPetrix& well) : m_well(&well) {}

DBLoader::~DBLoader() = default;

void DBLoader::AddField(DBLoadField& field) { m_fields.AddTail(&field); }

void DBLoader::LoadTable() {
    CString name;
    for (POSITION pos = m_fields.GetHeadPosition(); pos != nullptr;) {
        auto* field = static_cast<DBLoadField*>(m_fields.GetNext(pos));
        if (field->Load(*m_well, &name)) s_loadedFields.AddTail(name);
    }
}

CStringList& DBLoader::GetLoadedFields() { return s_loadedFields; }
