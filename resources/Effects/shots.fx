# Shots and hits in the colours of an attribute: comet_<attribute>, hit_<attribute>.
effect comet A=ff9468 B=fa4a36 C=a81a30
ribbon fx_trail life=.28 size=.5,.08 alpha=1,.9,0 c=B
ribbon fx_trail life=.2 size=.2,.03 alpha=1,.3,0
sprite fx_glow size=1.3 alpha=.7 c=B
sprite fx_comet:A,B,C size=1.5 align
stream fx_spark rate=14 life=.3 radius=.15~.3 size=.36,.3,0 c=ffffff/A

effect hit A=ff9468 B=fa4a36
sprite fx_glow life=.3 size=1.4,2 alpha=.7,0 c=A add
sprite fx_ring life=.3 size=.4,1.2,1.5 alpha=1,.8,0
burst fx_spark count=6 life=.25~.4 speed=4~7 drag=6 size=.45,.35,0 c=ffffff/A
sprite fx_burst:A,B life=.24 size=0:.5,.25:1.25,.7:1.1,1:.3 turn=0~360

effect comet_0 from=comet A=ff9468 B=fa4a36 C=a81a30
effect hit_0 from=hit A=ff9468 B=fa4a36
effect comet_1 from=comet A=62ccff B=1f8cf5 C=1448b8
effect hit_1 from=hit A=62ccff B=1f8cf5
effect comet_2 from=comet A=7df2b0 B=1fc47c C=0c7a5e
effect hit_2 from=hit A=7df2b0 B=1fc47c
effect comet_3 from=comet A=fff06a B=ffa400 C=c2700a
effect hit_3 from=hit A=fff06a B=ffa400
effect comet_4 from=comet A=f0b46a B=d8822e C=46241a
effect hit_4 from=hit A=f0b46a B=d8822e
