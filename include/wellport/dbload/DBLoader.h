// DBLoader: loads a table of fields from one well and records the names found.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CObList.h>
#include <wellport/platform/CStringList.h>

class DBLoadField;
class TavPetrix;

class WELLPORT_API DBLoader {
public:
    explicit DBLoader(TavPetrix& well);
    DBLoader(const DBLoader&) = delete;
    DBLoader& operator=(const DBLoader&) = delete;
    ~DBLoader();

    // The field is neither copied nor owned; it must outlive the loader's use.
    void AddField(DBLoadField& field);
    void LoadTable();
    // The process-wide list of every matched name that LoadTable recorded.
    // LoadTable may run on several threads at once: each name is appended
    // under a lock. The list itself is not locked: read or empty it through
    // it only while no LoadTable runs, else use the two calls below.
    static CStringList& GetLoadedFields();
    // Appends a copy of the list to names, under the lock.
    static void CopyLoadedFields(CStringList& names);
    // Empties the list, under the lock.
    static void ClearLoadedFields();

private:
    TavPetrix* m_well;
    CObList m_fields;

    static CStringList s_loadedFields;
};
