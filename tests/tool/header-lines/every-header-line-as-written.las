~VERSION INFORMATION
 VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
 WRAP.   NO  : ONE LINE PER DEPTH STEP
 CREA.   2021-03-14 10:11:12 : FILE CREATED
 PROG.   LOGGER 4.1 : PROGRAM
 SOURCE. RIG 7 :
~WELL INFORMATION
#MNEM.UNIT   VALUE              DESCRIPTION
#----------  -----------------  -----------
 STRT.M      1500.0             : FIRST INDEX
 STOP.M      1501.0             : LAST INDEX
 STEP.M      0.5                : INCREMENT
 NULL.       -999.25            : ABSENT VALUE
 DATE.       13/12/1986 11:37:00 : LOG DATE
 TCS .hh:mm  21:30 23-JAN-2001  : TIME CIRC STOPPED
 TVDSS.F                        : Sub-sea TVD: True vertical depth
 SCALE.      1:200              : VERTICAL SCALE
 BHT .DEGC   35.5
~CURVE INFORMATION
 DEPT.M                 : DEPTH
-------------------------------
 GR  .gAPI: GAMMA RAY
 NPHI.: NEUTRON POROSITY
~PARAMETER INFORMATION
 RMF .OHMM   0.216   : MUD FILTRATE RESISTIVITY
 DT  .US/M
~A
# depth   gr   nphi
1500.0  45.1  0.21
1500.5  46.2  0.22
1501.0  47.3  0.23
