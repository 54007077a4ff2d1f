# About each block that whirls round the summoning orb.
effect summon_sparks A=ffffff
stream fx_spark rate=8 life=.45 radius=.6~.9 size=.4,.3,0 c=ffffff/A
