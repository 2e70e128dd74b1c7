// TavFileReader: the root of the reader family, with Open, Load and Save.
#pragma once

#include <wellport/Export.h>

class TavPetrix;

class WELLPORT_API TavFileReader {
public:
    TavFileReader();
    TavFileReader(const TavFileReader& other);
    TavFileReader& operator=(const TavFileReader& other);
    virtual ~TavFileReader();

    virtual void Open(const char* path, unsigned int flags) = 0;
    virtual void Load(TavPetrix& well) = 0;
    virtual void Save(TavPetrix& well) = 0;
};
