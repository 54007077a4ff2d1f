# What happens to blocks and lines on the board. Each effect comes in the five attributes: <name>_<attribute>.
effect block_landing A=ff9468
sprite cell_ripple life=.28 p=0,.18,0 size=1,1.45,1.6 alpha=.95,.5,0 c=ffffff/A flat
burst fx_spark count=3 life=.2~.35 p=0,.3,0 radius=.3~.45 ring speed=1.5~3 drag=5 size=.1,.38,0 c=ffffff/A

effect block_chip A=ff9468 B=fa4a36 C=a81a30
burst block_shard:A,B,C count=3 life=.3~.45 p=0,.2,0 box=.3,0,.3 dir=0,1,0 spread=60 speed=3~5 gravity=18 size=.2,.2,0 spin=-500~500

effect block_crumble A=ff9468 B=fa4a36 C=a81a30
burst fx_puff count=5 life=.35~.5 radius=.15~.35 ring speed=1~2.2 drag=4 size=.4,.8,.6 alpha=.9,.7,0 turn=0~360 c=cfc8e8
burst block_shard:A,B,C count=7 life=.35~.55 box=.3,.1,.3 dir=0,1,0 spread=65 speed=3~6 gravity=20 size=.34,.3,0 scale=.6~1.1 spin=-400~400

effect block_shatter A=ff9468 B=fa4a36 C=a81a30
sprite block_flash life=.2 p=0,.17,0 size=1,1.2,.2 alpha=1,1,0 c=ffffff/A flat
burst block_shard:A,B,C count=5 life=.5~.8 p=0,.2,0 box=.3,0,.3 dir=0,1,0 spread=55 speed=6~11 gravity=24 size=.36,.36,.3,0 scale=.6~1.15 turn=0~360 spin=-540~540
burst fx_spark count=2 delay=.05 life=.3~.55 p=0,.3,0 box=.45,.1,.5 rise=1.5 size=0,.8,0 scale=.6~1.2 c=ffffff/fff3a0

# Lies along x, over a whole line.
effect line_beam A=ff9468 B=fa4a36
beam fx_trail p=-4.5,0,0 to=4.5,0,0 life=.5 size=0:1,.15:2.2,1:1.4 alpha=.9,.6,0 c=B
beam fx_trail p=-4.5,0,0 to=4.5,0,0 life=.45 size=0:.6,.15:1.3,1:.3 alpha=1,.9,0 c=A add
beam fx_trail p=-4.6,0,0 to=4.6,0,0 life=.4 size=0:.9,.25:.55,1:.05 alpha=1,1,.6
sprite fx_burst:A,B p=-4.2,0,0 life=.3 size=.6,1.6,0 turn=0~360
sprite fx_burst:A,B p=4.2,0,0 life=.3 size=.6,1.6,0 turn=0~360

effect block_landing_0 from=block_landing A=ff9468
effect block_chip_0 from=block_chip A=ff9468 B=fa4a36 C=a81a30
effect block_crumble_0 from=block_crumble A=ff9468 B=fa4a36 C=a81a30
effect block_shatter_0 from=block_shatter A=ff9468 B=fa4a36 C=a81a30
effect line_beam_0 from=line_beam A=ff9468 B=fa4a36

effect block_landing_1 from=block_landing A=62ccff
effect block_chip_1 from=block_chip A=62ccff B=1f8cf5 C=1448b8
effect block_crumble_1 from=block_crumble A=62ccff B=1f8cf5 C=1448b8
effect block_shatter_1 from=block_shatter A=62ccff B=1f8cf5 C=1448b8
effect line_beam_1 from=line_beam A=62ccff B=1f8cf5

effect block_landing_2 from=block_landing A=7df2b0
effect block_chip_2 from=block_chip A=7df2b0 B=1fc47c C=0c7a5e
effect block_crumble_2 from=block_crumble A=7df2b0 B=1fc47c C=0c7a5e
effect block_shatter_2 from=block_shatter A=7df2b0 B=1fc47c C=0c7a5e
effect line_beam_2 from=line_beam A=7df2b0 B=1fc47c

effect block_landing_3 from=block_landing A=fff06a
effect block_chip_3 from=block_chip A=fff06a B=ffc414 C=c2700a
effect block_crumble_3 from=block_crumble A=fff06a B=ffc414 C=c2700a
effect block_shatter_3 from=block_shatter A=fff06a B=ffc414 C=c2700a
effect line_beam_3 from=line_beam A=fff06a B=ffc414

effect block_landing_4 from=block_landing A=e0a464
effect block_chip_4 from=block_chip A=e0a464 B=a8703c C=46241a
effect block_crumble_4 from=block_crumble A=e0a464 B=a8703c C=46241a
effect block_shatter_4 from=block_shatter A=e0a464 B=a8703c C=46241a
effect line_beam_4 from=line_beam A=e0a464 B=a8703c
