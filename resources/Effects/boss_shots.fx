# The bosses' shots. Each has a flight, and a blast under the same name with "_blast". A blast is one unit wide and is
# scaled to its explosion.

# Gathers at a boss's mouth during the half second before it fires: boss_charge_<attribute>.
effect boss_charge A=ff9468 B=fa4a36
sprite fx_glow life=.55 size=.4,2.6 alpha=0,.8,.9 c=B
burst fx_spark count=12 life=.42~.5 radius=1.5 speed=-3 size=.2,.55,.3 alpha=0,1,1 c=A/ffffff
sprite fx_ring life=.5 size=3,.5 alpha=0,.9,1 c=A
sprite fx_blob life=.52 size=.1,.75 c=A/ffffff
sprite fx_burst:A,B delay=.5 life=.18 size=.9,1.9,.6 turn=0~360

effect boss_charge_fire from=boss_charge
effect boss_charge_water from=boss_charge A=62ccff B=1f8cf5
effect boss_charge_wind from=boss_charge A=7df2b0 B=1fc47c
effect boss_charge_electric from=boss_charge A=fff06a B=ffa400
effect boss_charge_ground from=boss_charge A=f0b46a B=d8822e

effect boss_blast A=ff9468 B=fa4a36 P=boss_flame
sprite fx_glow life=.45 size=1,1.7 alpha=.8,0 c=B
sprite fx_ring life=.35 size=.3,1,1.15 alpha=1,.9,0 c=A flat
burst fx_puff count=6 ring life=.4~.55 speed=1.6~2.2 drag=5 rise=.3 size=.2,.42,0 turn=0~360 c=ffffff/A/B
sprite fx_burst:A,B life=.26 size=0:.3,.25:1,.7:.85,1:.2 turn=0~360
burst P count=7 ring life=.4~.6 radius=.15 speed=2.2~3.6 drag=4.5 rise=1 gravity=4 size=.2,.18,0 align

effect fireball
ribbon fx_trail life=.25 size=.7,.1 alpha=.9,.6,0 c=ff8a26/fa4a36
stream boss_flame rate=22 life=.3 radius=0~.2 rise=1.2 size=.6,.4,0 turn=-20~20
sprite fx_glow size=1.8 alpha=.6 c=ff8a26
sprite boss_fireball life=.16 loop size=1.3,1.42,1.3 align
effect fireball_blast from=boss_blast A=ffd23a

effect magma_bomb
stream fx_puff rate=18 life=.5 radius=0~.15 rise=.6 size=.4,.7,.3 alpha=.8,.5,0 turn=0~360 c=ff8a26/6a3a58/46304e
stream boss_flame rate=20 life=.3 radius=.1~.3 rise=1.2 size=.6,.4,0
sprite fx_glow size=1.9 alpha=.7 c=fa4a36
sprite boss_magma size=1 spin=320
effect magma_bomb_blast from=boss_blast A=ffa21e B=d8243a P=boss_magma
sprite boss_cracks life=1.2 size=.8,.9,.9 alpha=1,1,0 turn=0~360 c=ffe23a/fa4a36/7a1430 ground

effect fire_fang
ribbon fx_trail life=.4 size=.8,.2 alpha=1,.7,0 c=ffd23a/fa4a36/7a2448
stream boss_flame rate=26 life=.55 radius=0~.15 rise=.5 size=.7,.55,0 turn=-15~15
sprite fx_glow size=1.9 alpha=.7 c=ffa21e
sprite boss_slash:ff8a26,d8243a size=1.3 align
sprite boss_fireball size=1 align
effect fire_fang_blast from=fireball_blast

effect water_drop
ribbon fx_trail life=.22 size=.5,.08 alpha=.9,.6,0 c=a8f4ff/1f8cf5
stream boss_bubble rate=16 life=.4 radius=.1~.3 rise=.6 size=.3,.3,0
sprite boss_drop life=.24 loop size=1.1,1.2,1.1 stretch=1.15,.95,1.15 align
effect water_drop_blast from=boss_blast A=a8f4ff B=1f8cf5 P=boss_drop

effect sonar
stream boss_sonar rate=12 life=.3 size=.9,.5 alpha=.55,0 align
sprite fx_glow size=1.6 alpha=.5 c=6670e8
sprite boss_sonar life=.18 loop size=1,1.15,1 align
effect sonar_blast from=boss_blast A=a8f4ff B=6670e8 P=boss_sonar

effect storm_orb
ribbon fx_trail life=.35 size=.9,.15 alpha=.9,.5,0 c=62ccff/34308c
stream boss_drop rate=20 life=.45 radius=.3 speed=.6~1.4 gravity=4 size=.34,.3,0 align
sprite fx_glow size=1.9 alpha=.7 c=3d3fb0
sprite fx_disc size=.8 c=2450c8
sprite boss_swirl size=1.25 spin=-900 c=a8f4ff
sprite boss_bubble life=.3 loop size=.9,1,.9
effect storm_orb_blast from=water_drop_blast
sprite fx_ring delay=.12 life=.45 size=.2,1.2 alpha=1,0 c=ffffff flat

effect pearl
ribbon fx_trail life=.25 size=.55,.08 alpha=.9,.5,0 c=ffffff/62ccff
stream fx_spark rate=16 life=.35 radius=.2~.4 size=.4,.3,0 c=ffffff/ffd0f0
sprite fx_glow size=1.5 alpha=.6 c=8fdcff
sprite boss_pearl size=.75
effect pearl_blast from=boss_blast A=ffffff B=62ccff P=boss_pearl

effect bubble_shot
stream boss_bubble rate=14 life=.5 radius=.15~.4 rise=.8 size=.36,.3,0
sprite fx_glow size=1.2 alpha=.6 c=62ccff
sprite boss_bubble life=.4 loop size=1 stretch=.9,1.12,.9
effect bubble_shot_blast from=boss_blast A=e4fcff B=3aa8ff P=boss_bubble

effect conch
ribbon fx_trail life=.25 size=.6,.1 alpha=.9,.5,0 c=a8f4ff/1f8cf5
sprite boss_swirl size=1.2 spin=900 alpha=.8 c=a8f4ff
sprite boss_conch size=.85 spin=720 turn=0~360
effect conch_blast from=boss_blast A=ffd0c0 B=3aa8ff P=boss_conch

effect wisp
ribbon fx_trail life=.32 size=.6,.1 alpha=.8,.5,0 c=7df2b0/9a52f0
stream fx_blob rate=18 life=.4 radius=.1~.3 rise=.8 size=.24,0 c=d0fff0/9a52f0
sprite fx_glow size=1.7 alpha=.6 c=1fc47c
sprite boss_wisp life=.3 loop size=1.15 stretch=1,1.15,1 align
effect wisp_blast from=boss_blast A=d0fff0 B=1fc47c P=boss_wisp

effect soul_meteor
ribbon fx_trail life=.4 size=1,.2 alpha=.9,.6,0 c=dcb0ff/6228b8
stream boss_wisp rate=10 life=.5 radius=.5 ring orbit=500 rise=1 size=.5,.4,0 align local
sprite fx_glow size=2.1 alpha=.8 c=9a52f0
sprite boss_swirl size=1.4 spin=600 c=dcb0ff
sprite boss_wisp size=1.1 turn=-90
effect soul_meteor_blast from=boss_blast A=dcb0ff B=9a52f0 P=boss_wisp
sprite fx_rune life=.8 size=.5,1,1 alpha=1,.8,0 spin=160 c=dcb0ff flat

effect thrown_block
ribbon fx_trail life=.25 size=1.1,.3 alpha=.9,.5,0 c=dcb0ff/6228b8
sprite boss_swirl size=1.9 spin=900 c=dcb0ff
effect thrown_block_blast from=boss_blast A=dcb0ff B=1fc47c P=boss_wisp

effect petal_dart
ribbon fx_trail life=.22 size=.4,.06 alpha=.9,.5,0 c=fff8b0/ff9f1e
stream fx_spark rate=16 life=.35 radius=.1~.3 size=.34,.3,0 c=ffffff/ffe94a
sprite fx_glow size=1.4 alpha=.5 c=ffe94a
sprite boss_petal size=1.15 align
effect petal_dart_blast from=boss_blast A=fff8b0 B=ffb21e P=boss_petal

effect razor_leaf
ribbon fx_trail life=.25 size=.5,.08 alpha=.8,.5,0 c=d0fff0/1fc47c
sprite boss_swirl size=1.2 spin=1000 alpha=.8 c=d0fff0
sprite boss_leaf size=.95 spin=1000 turn=0~360
effect razor_leaf_blast from=boss_blast A=c8f88a B=1fc47c P=boss_leaf

effect spark_shot
ribbon boss_lightning life=.2 size=.5,.3 alpha=1,.8,0
stream fx_spark rate=20 life=.25 radius=.15~.35 size=.4,.3,0 c=ffffff/fff06a
sprite fx_glow size=1.5 alpha=.7 c=ffc414
sprite boss_bolt life=.1 loop size=1.05,1.2,1.05 align
effect spark_shot_blast from=boss_blast A=fff06a B=ffa400 P=boss_bolt

effect great_stinger
ribbon fx_trail life=.45 size=.9,.2 alpha=1,.7,0 c=fff06a/ffa400/9a52f0
stream boss_lightning rate=26 life=.22 radius=.2~.45 size=.7 turn=0~360 alpha=1,1,0
stream fx_ring rate=12 life=.3 size=.6,1.3 alpha=.9,0 c=fff06a
sprite fx_glow size=2 alpha=.7 c=ffc414
sprite boss_stinger size=1.6 align
effect great_stinger_blast from=spark_shot_blast
