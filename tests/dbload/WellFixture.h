// A small loaded well for the field-loader tests: text items in the well
// section, numeric items among the parameters.
#pragma once

#include <wellport/petrix/TavPetrix.h>

#include <memory>

inline std::unique_ptr<TavPetrix> MakeLoadedWell() {
    auto well = std::make_unique<TavPetrix>();
    well->AddParameter(new TavLXSParam("WELL", "", "ANY WELL", "WELL NAME"));
    well->AddParameter(new TavLXSParam("COMP", "", "ANY OIL COMPANY", "COMPANY"));
    well->AddParameter(new TavLXSParam("NULL", "", -999.25, "NULL VALUE"));
    well->AddParameter(new TavLXSParam("BHT", "DEGC", 35.5, "BOTTOM HOLE TEMPERATURE"));
    well->AddParameter(new TavLXSParam("RMF", "OHMM", 0.216, "MUD FILTRATE RESISTIVITY"));
    return well;
}
