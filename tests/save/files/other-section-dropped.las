~V
VERS. 2.0 :
WRAP. NO :
~W
STRT.M 1000.0 :
STOP.M 1001.0 :
STEP.M 0.5 :
NULL. -999.25 :
~C
DEPT.M : DEPTH
GR.GAPI : GAMMA RAY
~P
BHT.DEGC 35.5 : TEMPERATURE
~Other information
Logged by the night crew; GR run twice.
# a comment kept with the section
Casing at 998.5 m.
~A
1000.0 45.5
1000.5 46.5
1001.0 47.5
