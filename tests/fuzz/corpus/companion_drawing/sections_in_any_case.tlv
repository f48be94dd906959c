0101Artikel=x
[ vsaussparungen ]
[Ankerinformation
[ANKERINFORMATION]
 01asys = 2 
;0101Artikel=c
0101ARTIKEL= VRWY20260280 
0109EBTNummer=N9
01Anzahl=1,9
[S1]
[s1]
K=1
[ankerinformation]
01ASYS=3
[Nadelinformation]
01NadArtikel=VRZR40200
01nadebtnummer=N5.3