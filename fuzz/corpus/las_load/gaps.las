# a hand-edited file: samples out of order, one missing, one short, one long
~V
VERS. 2.0 :
~W
STRT.m 10.0 :
STOP.m 12.0 :
STEP.m 0.5 :
~C
DEPT.m :
VAL . :
~A
12.0 5
10.0 1
11.2 3
10.5
11.5 4 99
11.5 4.5
12.9 7
8.0 0
