// TavCurveNames: the names of the curves that a load adds to a well, each one
// of its own. A name that the well already holds, or that an earlier call
// gave, is numbered as the first free of NAME_1, NAME_2, ...; each name
// remembers where its numbering stands, so that many curves of one name are
// named in linear time. The LAS and LBS header load and the column-text import
// both name their curves here.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

class TavPetrix;

class PETRIX_API TavCurveNames {
public:
    explicit TavCurveNames(const TavPetrix& well);
    TavCurveNames(const TavCurveNames&) = delete;
    TavCurveNames& operator=(const TavCurveNames&) = delete;
    ~TavCurveNames();

    const TavPetrix& Well() const { return m_well; }
    // name itself when it is free, otherwise its first free numbered form.
    CString Unique(const CString& name);

private:
    bool Take(const CString& name);

    const TavPetrix& m_well;
    // The name that the last call gave, until the next call looks whether the
    // well holds it.
    std::string m_lastGiven;
    bool m_hasLastGiven = false;
    // The other names given that the well did not hold at the next call.
    std::unordered_set<std::string> m_given;
    std::unordered_map<std::string, int> m_nextSuffix;
};
