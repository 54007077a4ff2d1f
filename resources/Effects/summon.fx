# Behind each block that whirls round the summoning orb.
effect summon_trail A=ffffff
ribbon fx_trail life=.3 size=.85,.1 alpha=.9,.6,0 c=A
ribbon fx_trail life=.2 size=.3,.04 alpha=1,.4,0
stream fx_spark rate=12 life=.45 radius=.4~.7 size=.45,.35,0 c=ffffff/A
