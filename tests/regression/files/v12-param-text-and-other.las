~VERSION INFORMATION
 VERS.                 1.2:   CWLS LOG ASCII STANDARD -VERSION 1.2
 WRAP.                  NO:   ONE LINE PER DEPTH STEP
~WELL INFORMATION BLOCK
#MNEM.UNIT       DATA TYPE    INFORMATION
 STRT.M                  250.0000:
 STOP.M                  251.0000:
 STEP.M                    0.2500:
 NULL.                  -999.2500:
 COMP.             COMPANY:   MARSH HOLLOW OIL
 WELL.                WELL:   MARSH HOLLOW 1
 FLD .               FIELD:   WESTERN FLATS
 SRVC.     SERVICE COMPANY:   GREYSTONE LOGGING
 DATE.            LOG DATE:   03-FEB-1984
~CURVE INFORMATION
 DEPT.M                       :   1  DEPTH
 SP  .MV                      :   2  SPONTANEOUS POTENTIAL
 ILD .OHMM                    :   3  DEEP RESISTIVITY
 SN  .OHMM                    :   4  SHORT NORMAL
~PARAMETER INFORMATION
 BHT .DEGC           48.0000:   BOTTOM HOLE TEMPERATURE
 BS  .MM            222.0000:   BIT SIZE
 FD  .K/M3         1100.0000:   FLUID DENSITY
 MATR.                  SAND:   MATRIX
~OTHER
 Note: resistivities corrected for borehole.
~A  DEPTH    SP      ILD     SN
 250.00  -20.50   5.125   4.750
 250.25  -21.00   5.250   4.800
 250.50  -999.25  5.500   4.900
 250.75  -22.75   5.875   5.000
 251.00  -23.00   6.000   5.125
