"""The appearance tables: features, hair, make-up, colours, clothes, accessories, tags and
the colour combinations of every clothing item."""

import random

from tablelib import (Table, STEREOTYPES, MALE_STEREOTYPES, SCORE_COLUMNS,
                      MALE_SCORE_COLUMNS, weights, scores_from_weights)

# ---------------------------------------------------------------- features by gender

# name, Male weight, Female weight
HEADS = [("oval", 3, 3), ("round", 3, 3), ("square", 4, 1), ("heart", 1, 4),
         ("long", 2, 2), ("angular", 3, 0), ("soft", 0, 3), ("diamond", 2, 2)]
NOSES = [("button", 2, 4), ("straight", 3, 3), ("roman", 3, 1), ("snub", 1, 3),
         ("broad", 3, 2), ("hooked", 2, 1), ("pointed", 1, 2), ("wide", 2, 2),
         ("petite", 0, 3), ("strong", 3, 0)]
# Rows 3, 4 and 9, 10 are the shapes the east-Asian venues give their staff; 13 is the hostess's.
EYES = [("almond", 3, 3), ("round", 3, 3), ("monolid", 2, 1), ("hooded monolid", 2, 1),
        ("hooded", 3, 2), ("upturned", 1, 3), ("downturned", 2, 2), ("deep set", 3, 1),
        ("monolid lashes", 0, 2), ("almond lashes", 0, 2), ("wide", 2, 3),
        ("narrow", 2, 1), ("sparkling doe", 0, 0)]
EYEBROWS = [("natural", 3, 3), ("thick", 4, 1), ("thin", 1, 3), ("arched", 1, 4),
            ("straight", 3, 2), ("bushy", 3, 0), ("feathered", 0, 3), ("angled", 2, 2)]
MOUTHS = [("neutral", 3, 3), ("wide", 3, 2), ("full lips", 1, 4), ("thin lips", 3, 1),
          ("smirk", 2, 2), ("cupid's bow", 0, 3), ("broad", 3, 0), ("small", 2, 3)]

# key, name, hex, Male, Female, ethnic_black
SKIN = [("pale", "#F7DFCB", 3, 3, 0), ("fair", "#EFCBAA", 3, 3, 0),
        ("light olive", "#D9AE86", 2, 2, 0), ("olive", "#C08E62", 2, 2, 0),
        ("brown", "#8D5A3B", 2, 2, 1), ("dark brown", "#5C3A27", 2, 2, 1)]
# The look modes' skins, rows 7..12 alien and 13..18 elf: a variant of each row above, in its
# order (the rig moves the row by six per mode). Never drawn (weights 0); ethnic_black as the row's.
LOOK_MODE_SKINS = [
    ("alien", ["#C8FDBA", "#AAF996", "#88E471", "#66CC4C", "#41912C", "#295C1D"]),
    ("elf", ["#E7DAF7", "#D1BAEE", "#B395D9", "#9471C0", "#674493", "#462F64"]),
]
EYE_COLOURS = [("brown", "#6B4226", 4, 4), ("blue", "#3B6EA8", 3, 3),
               ("green", "#4E8A4A", 2, 2), ("hazel", "#8E7140", 2, 2),
               ("grey", "#8A9299", 1, 1)]

# name, hex, stereotype weights (also read as the stereotype's preference: above 1 is liked)
HAIR_COLOURS = [
    ("black", "#1C1714", "edgy:5 vintage:2 hipster:3 chic:4 arty:2 practical:3 sporty:3 glam:2 geeky:3 academic:3"),
    ("brown", "#5A3A22", "edgy:2 vintage:3 hipster:4 chic:3 arty:3 practical:4 sporty:4 glam:2 geeky:4 academic:4"),
    ("blonde", "#E0C07A", "edgy:1 vintage:3 hipster:2 chic:3 arty:2 practical:2 sporty:4 glam:5 geeky:1 academic:2"),
    ("red", "#A8472A", "edgy:3 vintage:3 hipster:3 chic:1 arty:4 practical:1 sporty:1 glam:3 geeky:3 academic:1"),
]

# name, Probability (a one-in-N chance; row 1 is the plain face)
FACE_DETAILS = [("plain", 1), ("freckles", 5), ("beauty spot", 9), ("rosy cheeks", 7),
                ("dimples", 8), ("scar", 30)]

# ---------------------------------------------------------------- hairstyles
# name | gender score | skin (w light, b dark) | modifier | stereotype weights | tags | shape
# Rows 1, 34, 41 and 58 are the fall-backs of player creation and suit everyone;
# row 80 is the hostess's own style. The shape (height Low, Medium or High; Bangs or Forehead;
# SidePony) goes into "Hair Tags" only, after the tags: finding someone in the dark compares it.
HAIRSTYLES = """
tousled crop | 0 | wb | 0 | all:2 hipster:3 arty:3 | short,fringe | Low,Bangs
buzz cut | -2 | wb | 0 | sporty:4 practical:3 edgy:2 geeky:1 academic:1 | short,shaved | Low,Forehead
side parting | -1 | w | 0 | academic:4 chic:3 vintage:2 practical:2 geeky:2 | short,slick | Low,Forehead
slicked back | -1 | w | 0 | chic:4 vintage:3 glam:2 edgy:1 | short,slick | Low,Forehead
quiff | -1 | w | 0 | vintage:4 edgy:3 hipster:2 glam:1 | short,quiff | Low,Forehead
pompadour | -2 | w | 25 | vintage:5 edgy:2 glam:2 | short,quiff | Low,Forehead
mohawk | 0 | wb | 30 | edgy:5 arty:2 | short,mohawk,shaved | Low,Forehead
undercut | 0 | wb | 0 | edgy:3 hipster:4 arty:2 sporty:1 | short,shaved,fringe | Low,Bangs
curtains | 0 | w | 0 | geeky:3 hipster:2 arty:2 vintage:1 | medium,fringe | Medium,Bangs
mop top | 0 | w | 0 | geeky:3 arty:2 vintage:2 | medium,fringe | Medium,Bangs
shaggy layers | 0 | w | 0 | hipster:3 arty:3 edgy:2 | medium,wavy | Medium,Forehead
man bun | -1 | wb | 0 | hipster:5 arty:2 sporty:1 | long,bun | High,Forehead
long and loose | 1 | w | 0 | all:2 arty:3 hipster:3 glam:3 practical:1 | long,wavy | High,Forehead
long straight | 1 | w | 0 | chic:3 glam:3 academic:2 practical:2 sporty:1 | long | High,Forehead
high ponytail | 2 | w | 0 | sporty:5 glam:2 practical:2 | ponytail,long | High,Forehead,SidePony
low ponytail | 1 | wb | 0 | practical:4 academic:3 sporty:2 geeky:2 | ponytail,long | High,Forehead,SidePony
messy bun | 1 | wb | 0 | arty:3 hipster:3 practical:3 geeky:2 | bun,medium | High,Forehead
ballerina bun | 2 | w | 0 | chic:4 glam:3 vintage:2 sporty:1 | bun,updo | High,Forehead
beehive | 2 | w | 25 | vintage:5 glam:2 | updo | High,Forehead
victory rolls | 2 | w | 25 | vintage:5 arty:1 | updo,curly | High,Forehead
bob | 1 | w | 0 | chic:4 academic:3 arty:2 vintage:2 geeky:2 | bob,fringe | Low,Bangs
long bob | 1 | wb | 0 | chic:3 glam:2 practical:2 academic:2 | bob,medium | Medium,Forehead
pixie cut | 1 | wb | 0 | edgy:3 chic:3 arty:2 sporty:2 | pixie,short,fringe | Low,Bangs
asymmetric bob | 1 | w | 0 | edgy:4 arty:3 hipster:2 | bob,fringe | Low,Bangs
bowl cut | 0 | w | 40 | geeky:4 arty:2 hipster:1 | short,fringe | Low,Bangs
pigtails | 2 | w | 0 | geeky:3 arty:2 vintage:1 | ponytail,medium | Medium,Forehead,SidePony
french braid | 2 | w | 0 | practical:3 sporty:3 vintage:2 | braids,long | High,Forehead
side swept | 0 | w | 0 | all:1 chic:2 glam:2 academic:2 | medium,fringe | Medium,Bangs
spiky | -1 | wb | 0 | edgy:4 sporty:2 geeky:1 | short | Low,Forehead
bedhead | 0 | wb | 0 | geeky:3 hipster:2 arty:2 practical:1 | short,medium | Medium,Forehead
comb over | -2 | w | 30 | academic:3 practical:1 | short,slick | Low,Forehead
ivy league | -1 | w | 0 | academic:5 chic:2 practical:2 | short,slick | Low,Forehead
receding crop | -2 | wb | 20 | practical:3 academic:2 | short | Low,Forehead
neat medium | 0 | wb | 0 | all:2 | medium | Medium,Forehead
bald | -2 | wb | 25 | practical:2 edgy:2 sporty:2 | bald | Low,Forehead
shaved head | 0 | wb | 20 | edgy:3 sporty:3 practical:2 | bald,shaved | Low,Forehead
surfer waves | 0 | w | 0 | sporty:4 hipster:2 arty:1 | medium,wavy | Medium,Forehead
rockabilly | 0 | w | 30 | vintage:4 edgy:3 | quiff,slick | High,Forehead
emo fringe | 0 | w | 0 | edgy:4 geeky:2 arty:1 | fringe,medium | Medium,Bangs
blow-dry | 2 | w | 0 | glam:5 chic:2 | long,wavy | High,Forehead
soft curls | 0 | wb | 0 | all:2 | medium,curly | Medium,Forehead
hollywood waves | 2 | w | 0 | glam:5 vintage:3 chic:2 | long,wavy | High,Forehead
finger waves | 2 | wb | 30 | vintage:5 glam:2 | short,wavy,slick | Medium,Forehead
mermaid hair | 2 | w | 40 | glam:3 arty:3 | long,wavy | High,Forehead
half up | 1 | wb | 0 | chic:2 arty:2 academic:2 glam:2 practical:2 | long,updo | High,Forehead
top knot | 1 | wb | 0 | hipster:3 sporty:3 arty:2 | bun,updo | High,Forehead
space buns | 2 | wb | 35 | arty:3 geeky:3 edgy:2 | bun | High,Forehead
crown braid | 2 | wb | 0 | vintage:3 practical:2 arty:2 | braids,updo | High,Forehead
chignon | 2 | wb | 0 | chic:4 glam:3 academic:2 | bun,updo | High,Forehead
tight curls | 0 | b | 0 | all:2 arty:3 | curly,short | Medium,Forehead
short afro | 0 | b | 0 | all:2 sporty:3 practical:3 | afro,short | Low,Forehead
big afro | 1 | b | 0 | arty:4 vintage:3 edgy:2 glam:2 | afro,curly | High,Forehead
high top | -1 | b | 0 | vintage:3 edgy:3 sporty:2 | afro,short | Low,Forehead
fade | -1 | b | 0 | sporty:4 chic:3 practical:3 hipster:2 academic:2 | short,shaved | Low,Forehead
waves | -1 | b | 0 | chic:3 glam:2 academic:2 | short,wavy | Medium,Forehead
twists | 0 | b | 0 | arty:3 hipster:3 geeky:2 | curly,medium | Medium,Forehead
locs | 0 | b | 0 | arty:3 edgy:3 hipster:2 practical:2 | dreadlocks,long | High,Forehead
neat natural | 0 | wb | 0 | all:2 | medium,curly | Medium,Forehead
cornrows | 0 | b | 0 | sporty:4 edgy:3 practical:2 | braids,short | Low,Forehead
box braids | 2 | b | 0 | glam:3 sporty:3 arty:2 geeky:2 | braids,long | High,Forehead
braided bun | 2 | b | 0 | chic:3 academic:3 practical:2 | braids,bun | High,Forehead
afro puff | 2 | b | 0 | vintage:3 arty:3 geeky:2 | afro,ponytail | High,Forehead,SidePony
silk press | 2 | b | 0 | glam:4 chic:3 academic:2 | long | High,Forehead
tapered curls | 1 | b | 0 | chic:2 practical:2 academic:2 geeky:2 | curly,short | Medium,Forehead
curly bob | 1 | b | 0 | vintage:2 arty:3 chic:2 | bob,curly | Medium,Forehead
bantu knots | 1 | b | 35 | arty:4 hipster:2 | bun,curly | High,Forehead
long locs | 1 | b | 0 | arty:3 hipster:3 glam:2 | dreadlocks,long | High,Forehead
flat top | -2 | b | 30 | vintage:4 edgy:2 | afro,short | Low,Forehead
faux hawk | -1 | wb | 0 | edgy:3 sporty:2 hipster:2 glam:1 | short,mohawk | Low,Forehead
curly top | 0 | w | 0 | hipster:2 geeky:3 sporty:2 | curly,short | Medium,Forehead
tapered cut | -1 | wb | 0 | practical:3 academic:3 sporty:2 chic:2 | short | Low,Forehead
long layers | 1 | wb | 0 | all:1 glam:2 practical:2 chic:2 | long,wavy | High,Forehead
shag mullet | 0 | w | 40 | edgy:3 hipster:3 vintage:1 | medium,fringe | Medium,Bangs
mullet | -1 | w | 30 | sporty:2 edgy:2 hipster:2 | medium | Medium,Forehead
dreadlocks | 0 | w | 30 | arty:3 hipster:2 edgy:2 | dreadlocks,long | High,Forehead
pageboy | 0 | w | 0 | vintage:2 academic:3 geeky:2 | bob,fringe | Low,Bangs
fishtail braid | 2 | w | 0 | glam:2 sporty:3 arty:2 | braids,long | High,Forehead
wet look | -1 | wb | 0 | edgy:2 glam:2 chic:1 | short,slick | Low,Forehead
show wig | -10 | wb | 0 | all:1 | long | High,Forehead
belvy's signature waves | 2 | w | 0 | all:0 | long,wavy | High,Forehead
"""

HAIR_TAG_WORDS = ["short", "long", "medium", "fringe", "ponytail", "bun", "curly", "afro",
                  "braids", "updo", "shaved", "quiff", "slick", "wavy", "bob", "pixie",
                  "mohawk", "dreadlocks", "bald"]

# name | gender score | modifier | stereotype weights | tags | invalid tags
HAIR_ACCESSORIES = """
none | 0 | 0 | all:10 | %s |
headband | 1 | 0 | sporty:3 vintage:2 chic:2 practical:1 | long,medium,bob,curly,wavy,afro,updo | updo
bobby pins | 1 | 0 | chic:2 academic:2 practical:2 vintage:1 | fringe,bob,pixie,medium,bun |
scrunchie | 1 | 0 | vintage:3 sporty:2 geeky:2 | ponytail,bun,long |
bow | 2 | 0 | vintage:3 geeky:2 glam:2 | ponytail,bun,long,bob,braids | braids
flower | 2 | 0 | arty:3 vintage:2 hipster:2 | long,curly,afro,braids,wavy |
hair clip | 1 | 0 | chic:2 geeky:2 arty:2 glam:1 | fringe,medium,long,bob |
bandana | 0 | 0 | edgy:3 hipster:2 vintage:2 practical:1 | short,long,dreadlocks,curly,bun,updo | bun,updo
tiara | 2 | 40 | glam:4 | updo,long,wavy |
hair beads | 0 | 0 | arty:3 hipster:2 | braids,dreadlocks,afro |
hair sticks | 1 | 0 | arty:2 chic:2 hipster:1 | bun,updo |
sweatband | 0 | 0 | sporty:4 | short,medium,long,curly,updo | updo
alice band | 2 | 0 | academic:3 chic:2 vintage:1 | bob,long,medium |
slick comb | -1 | 0 | vintage:3 chic:1 | slick,updo,quiff |
feather | 0 | 30 | arty:2 hipster:2 edgy:1 | long,braids |
head scarf | 1 | 0 | vintage:2 arty:2 glam:2 | afro,curly,bun,updo |
spiky clips | 0 | 0 | edgy:3 geeky:2 | short,mohawk,fringe |
""" % ",".join(HAIR_TAG_WORDS)

# ---------------------------------------------------------------- make-up

BLUSH = [("none", "edgy:4 vintage:2 hipster:4 chic:2 arty:3 practical:5 sporty:5 glam:1 geeky:5 academic:5"),
         ("soft", "vintage:3 hipster:2 chic:3 arty:2 practical:2 sporty:1 glam:3 geeky:1 academic:2"),
         ("contour", "edgy:2 chic:3 glam:4 arty:1"),
         ("apples", "vintage:3 arty:2 glam:2 geeky:1")]
BLUSH_COLOURS = [("pink", "#E79BA6", "all:2 vintage:3 glam:3"),
                 ("peach", "#F2A98A", "all:2 hipster:3 practical:3"),
                 ("rose", "#C76A78", "chic:3 glam:2 vintage:2 academic:2"),
                 ("bronze", "#B07A55", "edgy:3 glam:3 sporty:2 arty:1"),
                 ("plum", "#8E4A63", "edgy:3 arty:2 geeky:2")]
EYESHADOW = [("none", "edgy:1 vintage:3 hipster:4 chic:3 arty:2 practical:6 sporty:6 glam:1 geeky:4 academic:5"),
             ("wash", "vintage:2 hipster:2 chic:3 arty:2 practical:2 sporty:1 geeky:1 academic:2"),
             ("smoky", "edgy:5 chic:2 glam:3"),
             ("winged", "vintage:4 glam:3 edgy:2 arty:1"),
             ("glitter", "glam:4 arty:2 geeky:1")]
# Nine colours; row 9 is the hostess's.
EYESHADOW_COLOURS = [("taupe", "#8B7865", "all:2 practical:3 academic:3"),
                     ("charcoal", "#3E3E44", "edgy:5 chic:2 glam:2"),
                     ("gold", "#C9A04E", "glam:4 vintage:2 arty:1"),
                     ("teal", "#2F8C8C", "arty:3 geeky:3 hipster:2"),
                     ("violet", "#7A4E9E", "edgy:2 arty:3 geeky:2 glam:1"),
                     ("rose gold", "#C98F7E", "glam:3 chic:2 vintage:2"),
                     ("emerald", "#2E7D4F", "arty:2 hipster:2 vintage:1"),
                     ("navy", "#2A3558", "chic:2 academic:2 edgy:1"),
                     ("champagne", "#E7D2B0", "glam:2 chic:2 vintage:2")]
LIPSTICK_COLOURS = [("none", "edgy:2 vintage:1 hipster:4 chic:2 arty:3 practical:6 sporty:6 glam:1 geeky:5 academic:5"),
                    ("nude", "#C99A86", "all:2 chic:3 practical:2 academic:3"),
                    ("classic red", "#B3202E", "vintage:5 glam:3 chic:2 edgy:1"),
                    ("pink", "#D86A8E", "glam:3 vintage:2 sporty:2 geeky:2"),
                    ("berry", "#7C2A48", "edgy:3 arty:2 hipster:2"),
                    ("black", "#241C1F", "edgy:4 arty:1"),
                    ("coral", "#E8735E", "sporty:3 hipster:2 arty:2 glam:1"),
                    ("mauve", "#9C6C7E", "academic:2 chic:2 hipster:2 vintage:1")]
LIP_GLOSS = [("none", "all:3 glam:1 edgy:4"),
             ("clear gloss", "glam:3 sporty:2 chic:2 geeky:1"),
             ("shimmer", "glam:3 arty:2 vintage:1")]
# name, weights, Alpha (how opaque the rig draws blush and eyeshadow, out of 255)
MAKEUP_HEAVINESS = [("light", "all:3 glam:1 edgy:1", 110), ("medium", "all:2 glam:3 edgy:3", 170),
                    ("heavy", "glam:3 edgy:3 arty:1", 230)]

# ---------------------------------------------------------------- facial hair
# name | gender score | modifier | weights ; row 1 clean-shaven, rows 10..15 the full beards
FACIAL_HAIR = """
clean shaven | 0 | 0 | all:5 chic:6 academic:4 hipster:1
stubble | 0 | 0 | all:2 edgy:3 hipster:3 sporty:2
light stubble | 0 | 0 | all:2 chic:2 practical:2
moustache | -1 | 0 | vintage:4 hipster:2 arty:1
handlebar moustache | -2 | 30 | vintage:4 hipster:3
goatee | -1 | 0 | edgy:3 geeky:2 arty:2
soul patch | -1 | 0 | arty:2 edgy:2 vintage:1
chin strap | -1 | 0 | sporty:3 glam:2 edgy:1
sideburns | -1 | 0 | vintage:3 edgy:2 glam:1
short beard | -2 | 0 | practical:3 academic:3 hipster:2 geeky:2
full beard | -2 | 0 | hipster:5 practical:3 arty:2 academic:1
long beard | -2 | 40 | hipster:4 arty:2 practical:1
boxed beard | -2 | 0 | chic:2 academic:2 glam:2 practical:1
van dyke | -2 | 0 | arty:3 academic:2 vintage:2 edgy:1
stubble beard | -1 | 0 | sporty:3 practical:2 geeky:2 edgy:1
"""

# ---------------------------------------------------------------- clothes colours
# name, hex, family. Row 1 white and row 2 black are the staff's basics.
COLOURS = [
    ("white", "#FFFFFF", "neutral"), ("black", "#1A1A1A", "neutral"),
    ("charcoal", "#3C3C3C", "dark"), ("grey", "#8C8C8C", "neutral"),
    ("light grey", "#C8C8C8", "neutral"), ("cream", "#F3E9D2", "neutral"),
    ("beige", "#D9C3A0", "earthy"), ("navy", "#1F2A44", "dark"),
    ("denim", "#3F5E8C", "neutral"), ("purple", "#6A3D9A", "jewel"),
    ("lavender", "#B7A3D9", "pastel"), ("teal", "#1F7A7A", "jewel"),
    ("turquoise", "#3CC0C0", "bright"), ("sky blue", "#7EC0EE", "pastel"),
    ("cobalt", "#1F4FBF", "jewel"), ("light blue", "#A9CCE3", "pastel"),
    ("red", "#C0392B", "bright"), ("crimson", "#9E1B32", "jewel"),
    ("burgundy", "#6D1A36", "dark"), ("green", "#2E8B57", "jewel"),
    ("olive", "#6B7A2E", "earthy"), ("emerald", "#10915A", "jewel"),
    ("mint", "#A8E6CF", "pastel"), ("forest green", "#2D5A27", "dark"),
    ("khaki", "#B5A66E", "earthy"), ("mustard", "#D4A017", "earthy"),
    ("camel", "#C19A6B", "earthy"), ("tan", "#D2B48C", "earthy"),
    ("cherry", "#D2042D", "bright"), ("coral", "#FF7F50", "bright"),
    ("peach", "#FFCBA4", "pastel"), ("royal blue", "#2B50AA", "jewel"),
    ("lemon", "#FFF176", "pastel"), ("yellow", "#F4C430", "bright"),
    ("orange", "#F28C28", "bright"), ("rust", "#B7410E", "earthy"),
    ("brown", "#6F4E37", "earthy"), ("chocolate", "#3F2A1E", "dark"),
    ("gold", "#D4AF37", "metallic"), ("bronze", "#CD7F32", "metallic"),
    ("amber", "#FFBF00", "bright"), ("hot pink", "#FF4FA3", "bright"),
    ("pink", "#F4A6C0", "pastel"), ("blush", "#F7CAC9", "pastel"),
    ("magenta", "#C2187A", "bright"), ("fuchsia", "#D12E8A", "bright"),
    ("plum", "#6E2C5E", "dark"), ("lilac", "#C8A2C8", "pastel"),
    ("silver", "#C0C0C0", "metallic"), ("maroon", "#5E1224", "dark"),
    ("neon green", "#39FF14", "neon"), ("neon pink", "#FF2E88", "neon"),
    ("pastel pink", "#FAD1DF", "pastel"),
]
PINKS = {"hot pink", "pink", "blush", "magenta", "fuchsia", "neon pink", "pastel pink", "lilac"}

FAMILY_WEIGHTS = {
    "edgy":      dict(neutral=2, dark=4, bright=1, neon=2, metallic=1, pastel=0, earthy=0, jewel=1),
    "vintage":   dict(neutral=2, dark=1, bright=1, neon=0, metallic=1, pastel=3, earthy=2, jewel=2),
    "hipster":   dict(neutral=2, dark=1, bright=1, neon=0, metallic=0, pastel=1, earthy=3, jewel=2),
    "chic":      dict(neutral=4, dark=3, bright=0, neon=0, metallic=2, pastel=1, earthy=1, jewel=1),
    "arty":      dict(neutral=1, dark=1, bright=3, neon=1, metallic=1, pastel=2, earthy=2, jewel=3),
    "practical": dict(neutral=3, dark=2, bright=0, neon=0, metallic=0, pastel=1, earthy=3, jewel=1),
    "sporty":    dict(neutral=2, dark=1, bright=3, neon=3, metallic=0, pastel=1, earthy=0, jewel=1),
    "glam":      dict(neutral=1, dark=2, bright=2, neon=1, metallic=4, pastel=2, earthy=0, jewel=3),
    "geeky":     dict(neutral=2, dark=2, bright=2, neon=1, metallic=0, pastel=1, earthy=1, jewel=2),
    "academic":  dict(neutral=3, dark=3, bright=0, neon=0, metallic=0, pastel=0, earthy=3, jewel=1),
}


def colour_weights(name, family, masculine):
    out = []
    for s in STEREOTYPES:
        w = FAMILY_WEIGHTS[s][family]
        if name == "black" and s == "edgy":
            w = 5
        if masculine and name in PINKS and s not in ("glam", "arty", "edgy"):
            w = w // 2
        out.append(w)
    return out


# ---------------------------------------------------------------- clothing items
# name | gender score | modifier | stereotype weights | number of colours | tags
# Weights "all:0" mark items only the staff or the hostess wear.
INNER_CLOTHES = """
shirt | 0 | 0 | all:2 academic:3 chic:3 | 3 | collar,buttoned
shirt holding bill | 0 | 0 | all:0 | 3 | collar,buttoned
shirt with cloche | 0 | 0 | all:0 | 3 | collar,buttoned
shirt taking order | 0 | 0 | all:0 | 3 | collar,buttoned
polo shirt | 0 | 0 | sporty:3 practical:3 academic:1 | 3 | collar,crew
t-shirt | 0 | 0 | all:2 geeky:4 sporty:3 hipster:3 | 1 | crew,tshirt
graphic tee | 0 | 0 | geeky:5 edgy:2 arty:2 | 2 | crew,tshirt
band tee | 0 | 0 | edgy:5 hipster:2 | 2 | crew,tshirt
striped tee | 0 | 0 | vintage:3 arty:3 hipster:2 chic:1 | 2 | crew,tshirt
v-neck tee | 0 | 0 | all:1 sporty:2 glam:2 | 1 | vneck,open_neck
henley | -1 | 0 | hipster:4 practical:3 | 1 | crew,buttoned
flannel shirt | 0 | 0 | hipster:5 practical:3 edgy:1 | 2 | collar,buttoned
denim shirt | 0 | 0 | practical:3 hipster:2 vintage:2 | 1 | collar,buttoned
oxford shirt | -1 | 0 | academic:5 chic:2 | 1 | collar,buttoned
jumper | 0 | 0 | academic:4 geeky:3 practical:2 vintage:1 | 2 | crew,jumper
cable knit | 0 | 0 | academic:3 vintage:3 practical:2 | 1 | crew,jumper
turtleneck | 0 | 0 | chic:4 arty:3 academic:2 | 1 | turtleneck
hoodie | 0 | 0 | geeky:3 sporty:3 edgy:2 hipster:1 | 2 | crew,hood
dress shirt | -1 | 0 | chic:3 glam:2 academic:2 | 3 | collar,buttoned
mesh top | 0 | 35 | edgy:4 glam:2 | 1 | crew,sleeveless
tank top | 0 | 0 | sporty:4 edgy:2 glam:1 | 1 | sleeveless,open_neck
sports vest | 0 | 0 | sporty:5 | 2 | sleeveless,crew
blouse | 2 | 0 | chic:4 vintage:3 academic:3 glam:2 | 2 | collar,buttoned
peasant blouse | 2 | 0 | arty:4 hipster:3 vintage:2 | 1 | open_neck,scoop
wrap top | 2 | 0 | glam:3 chic:3 | 1 | vneck,open_neck
camisole | 2 | 0 | glam:4 chic:2 | 1 | sleeveless,scoop
crop top | 2 | 0 | sporty:3 glam:3 edgy:2 | 1 | crew,sleeveless
sequin top | 2 | 40 | glam:5 | 1 | scoop,sleeveless
tea dress | 2 | 0 | vintage:5 arty:2 | 2 | dress,scoop
sundress | 2 | 0 | arty:3 hipster:3 practical:1 | 2 | dress,sleeveless
little black dress | 2 | 0 | chic:5 glam:3 | 1 | dress,scoop
cocktail dress | 2 | 0 | glam:5 chic:2 | 2 | dress,vneck
shift dress | 2 | 0 | chic:3 academic:2 vintage:2 | 1 | dress,crew
pinafore | 2 | 0 | geeky:3 arty:2 vintage:2 | 2 | dress,crew
jumpsuit | 1 | 0 | arty:3 chic:2 edgy:2 | 1 | vneck,open_neck
dungarees | 0 | 0 | practical:4 arty:2 hipster:2 | 2 | crew,tshirt
rugby shirt | -1 | 0 | sporty:4 academic:2 | 2 | collar,crew
bowling shirt | -1 | 0 | vintage:4 hipster:2 | 2 | collar,open_neck
hawaiian shirt | -1 | 0 | hipster:3 arty:2 geeky:1 | 2 | collar,open_neck
silk shirt | 1 | 0 | glam:4 chic:2 | 1 | collar,open_neck
ruffled shirt | 0 | 40 | vintage:3 glam:2 arty:2 | 1 | collar,buttoned
fisherman jumper | -1 | 0 | practical:3 hipster:2 | 1 | crew,jumper
argyle sweater | 0 | 0 | academic:4 geeky:3 | 2 | vneck,jumper
tracksuit top | 0 | 0 | sporty:4 edgy:1 | 2 | crew,zip
fleece | 0 | 0 | practical:4 sporty:2 | 1 | crew,zip
bodysuit | 2 | 0 | glam:3 edgy:2 | 1 | scoop,sleeveless
corset top | 2 | 40 | edgy:3 glam:3 vintage:2 | 1 | sleeveless,scoop
nerd slogan tee | 0 | 0 | geeky:4 | 2 | crew,tshirt
chef's jacket | 0 | 0 | all:0 | 3 | collar,buttoned
"""

OUTER_CLOTHES = """
none | 0 | 0 | all:6 sporty:8 practical:5 glam:4 | 0 |
blazer | 0 | 0 | chic:4 academic:3 glam:2 | 2 | jacket,lapel
leather jacket | 0 | 0 | edgy:5 vintage:2 glam:1 | 1 | jacket,zip
denim jacket | 0 | 0 | hipster:3 practical:3 vintage:2 edgy:2 | 1 | jacket,denim
waistcoat | 0 | 0 | all:0 | 1 | waistcoat
tweed jacket | 0 | 0 | academic:5 vintage:3 hipster:1 | 2 | jacket,lapel
trench coat | 0 | 0 | chic:3 academic:2 vintage:2 | 1 | coat,lapel
pea coat | 0 | 0 | practical:3 chic:2 academic:2 | 1 | coat,lapel
parka | 0 | 0 | practical:4 hipster:2 geeky:2 | 2 | coat,zip,hood
puffer jacket | 0 | 0 | sporty:3 practical:3 geeky:1 | 1 | coat,zip
bomber jacket | 0 | 0 | edgy:3 sporty:2 hipster:2 | 2 | jacket,zip
track jacket | 0 | 0 | sporty:5 | 2 | jacket,zip
cardigan | 0 | 0 | academic:3 geeky:3 vintage:3 arty:1 | 1 | cardigan,open
long cardigan | 1 | 0 | arty:3 hipster:2 vintage:2 | 1 | cardigan,open
fur coat | 2 | 40 | glam:5 | 1 | coat,lapel
faux fur jacket | 1 | 0 | glam:4 edgy:2 | 1 | jacket,open
cape | 1 | 40 | arty:3 vintage:2 glam:1 | 1 | coat,open
kimono jacket | 1 | 0 | arty:4 hipster:2 | 2 | open
varsity jacket | 0 | 0 | sporty:3 geeky:2 vintage:2 | 2 | jacket,buttoned
biker vest | 0 | 0 | edgy:4 | 1 | waistcoat,open
corduroy jacket | 0 | 0 | hipster:3 academic:3 arty:1 | 1 | jacket,lapel
overcoat | -1 | 0 | chic:3 academic:3 | 1 | coat,lapel
duffle coat | 0 | 0 | academic:3 geeky:2 vintage:2 | 1 | coat,buttoned,hood
rain mac | 0 | 0 | practical:4 geeky:2 | 1 | coat,zip,hood
windbreaker | 0 | 0 | sporty:4 practical:1 | 2 | jacket,zip
field jacket | 0 | 0 | practical:3 hipster:2 | 1 | jacket,buttoned
cropped jacket | 2 | 0 | glam:3 chic:2 edgy:1 | 1 | jacket,open
sequin jacket | 1 | 40 | glam:4 arty:1 | 1 | jacket,open
tailored jacket | 1 | 0 | chic:4 glam:2 | 1 | jacket,lapel
shearling coat | 0 | 0 | vintage:3 hipster:2 chic:1 | 1 | coat,lapel
utility vest | 0 | 0 | practical:4 geeky:1 | 1 | waistcoat,zip
poncho | 0 | 35 | arty:3 hipster:2 | 2 | open
smoking jacket | -1 | 40 | vintage:3 glam:2 | 1 | jacket,lapel
harrington jacket | -1 | 0 | vintage:3 edgy:2 | 1 | jacket,zip
anorak | 0 | 0 | geeky:3 practical:2 | 2 | coat,zip,hood
cagoule | 0 | 0 | geeky:2 sporty:2 | 1 | jacket,zip,hood
lab coat | 0 | 30 | geeky:3 academic:2 | 1 | coat,open
boucle jacket | 2 | 0 | chic:4 glam:2 | 2 | jacket,buttoned
safari jacket | 0 | 0 | practical:2 vintage:2 | 1 | jacket,buttoned
denim waistcoat | 0 | 0 | edgy:2 hipster:2 | 1 | waistcoat,denim
quilted jacket | 0 | 0 | practical:3 chic:2 academic:1 | 1 | jacket,zip
velvet blazer | 0 | 0 | glam:3 arty:2 vintage:2 | 1 | jacket,lapel
gilet | 0 | 0 | sporty:2 practical:3 | 1 | waistcoat,zip
dinner jacket | -1 | 0 | all:0 | 2 | jacket,lapel,suit
manager's suit jacket | 0 | 0 | all:0 | 3 | jacket,lapel,suit
belvy's coat | 2 | 0 | all:0 | 2 | coat,lapel
"""

# Row 6 is the shop salesperson's hat, row 28 the chef's hat. Row 27 has no colour
# combination at all, so it is never worn.
HATS = """
none | 0 | 0 | all:14 sporty:10 hipster:9 vintage:10 | 0
beanie | 0 | 0 | hipster:3 edgy:3 geeky:2 practical:2 | 1
baseball cap | 0 | 0 | sporty:4 geeky:2 practical:1 | 2
bucket hat | 0 | 0 | hipster:2 sporty:1 arty:2 | 1
flat cap | -1 | 0 | vintage:3 hipster:3 practical:2 | 1
straw boater | 0 | 0 | vintage:3 chic:1 academic:1 | 2
fedora | 0 | 0 | vintage:3 hipster:2 glam:1 | 2
trilby | 0 | 0 | hipster:2 vintage:2 | 2
beret | 1 | 0 | arty:4 chic:2 vintage:1 | 1
cloche | 2 | 0 | vintage:4 chic:1 | 2
pillbox hat | 2 | 40 | vintage:3 glam:2 | 1
wide-brim hat | 1 | 0 | glam:3 arty:2 chic:2 | 2
sun visor | 0 | 0 | sporty:3 | 1
bowler hat | -1 | 30 | vintage:2 edgy:1 | 1
top hat | 0 | 35 | glam:2 vintage:2 edgy:1 | 2
trapper hat | 0 | 0 | practical:3 geeky:1 | 2
snapback | 0 | 0 | sporty:2 edgy:2 | 2
newsboy cap | 0 | 0 | vintage:2 hipster:2 | 1
fascinator | 2 | 40 | glam:3 vintage:1 | 2
cowboy hat | 0 | 30 | practical:2 edgy:1 glam:1 | 1
mortarboard | 0 | 35 | academic:3 | 1
wizard hat | 0 | 35 | geeky:3 | 2
turban | 1 | 0 | arty:2 glam:2 vintage:1 | 1
bobble hat | 0 | 0 | geeky:2 practical:2 sporty:1 | 2
panama hat | -1 | 0 | chic:2 academic:1 vintage:1 | 2
sailor cap | 0 | 30 | vintage:2 hipster:1 | 2
party hat | 0 | 0 | geeky:1 arty:1 | -1
chef's hat | 0 | 0 | all:0 | 1
"""

# Row 26 is the hostess's.
GLASSES = """
none | 0 | 0 | all:10 geeky:3 academic:4 hipster:6 | 0
round frames | 0 | 0 | hipster:3 academic:3 arty:2 geeky:2 | 1
square frames | 0 | 0 | geeky:3 academic:3 practical:2 | 1
cat-eye frames | 2 | 0 | vintage:4 glam:2 chic:2 | 2
wire rims | 0 | 0 | academic:4 hipster:2 | 1
browline frames | -1 | 0 | vintage:3 academic:3 | 2
thick frames | 0 | 0 | geeky:4 hipster:3 arty:1 | 1
half-moon specs | 0 | 30 | academic:3 | 1
aviators | 0 | 0 | glam:2 sporty:2 edgy:2 | 1
wayfarers | 0 | 0 | hipster:3 edgy:2 | 1
sports shades | 0 | 0 | sporty:4 | 1
oversized shades | 2 | 0 | glam:4 chic:2 | 1
round shades | 0 | 0 | arty:3 edgy:2 | 1
clubmasters | -1 | 0 | vintage:3 chic:2 | 2
rimless | 0 | 0 | chic:2 academic:2 practical:2 | 1
goggles | 0 | 35 | geeky:2 edgy:1 | 1
heart shades | 2 | 40 | glam:2 arty:2 | 1
tortoiseshell | 0 | 0 | academic:2 vintage:2 hipster:2 | 1
monocle | -1 | 40 | vintage:2 academic:1 | 1
safety specs | 0 | 30 | practical:2 geeky:1 | 1
reading glasses | 0 | 0 | academic:2 practical:2 | 1
coloured frames | 0 | 0 | arty:3 geeky:2 | 1
gold frames | 1 | 0 | glam:3 chic:2 | 1
octagon frames | 0 | 0 | hipster:2 arty:2 | 1
clear frames | 0 | 0 | geeky:2 hipster:2 chic:1 | 1
belvy's glasses | 2 | 0 | all:0 | 1
"""

# Row 32 is the hostess's.
EARRINGS = """
none | 0 | 0 | all:6 practical:9 academic:8 sporty:9 geeky:8 | 0
small studs | 0 | 0 | all:2 chic:3 | 1
diamond studs | 0 | 0 | glam:4 chic:3 | 1
skull studs | 0 | 0 | edgy:4 | 1
spike studs | 0 | 0 | edgy:3 | 1
hoops | 1 | 0 | glam:3 chic:2 arty:2 sporty:1 | 1
small hoops | 0 | 0 | all:1 edgy:2 hipster:2 | 1
big hoops | 2 | 0 | glam:4 arty:2 | 1
drop earrings | 2 | 0 | chic:3 glam:3 vintage:2 | 2
pearl earrings | 2 | 0 | vintage:4 chic:3 academic:2 | 1
chandeliers | 2 | 40 | glam:4 | 2
tassels | 2 | 0 | arty:3 hipster:2 | 2
feather earrings | 1 | 0 | arty:3 hipster:2 | 2
geometric earrings | 1 | 0 | arty:3 geeky:2 | 1
cuff | 0 | 0 | edgy:3 hipster:2 | 1
ear climber | 1 | 0 | edgy:2 glam:2 arty:1 | 1
huggies | 0 | 0 | chic:2 sporty:2 | 1
gauges | 0 | 30 | edgy:3 hipster:2 | 1
safety pin | 0 | 0 | edgy:3 | 1
planet earrings | 1 | 0 | geeky:4 | 2
pixel hearts | 1 | 0 | geeky:3 | 1
cherry earrings | 2 | 0 | vintage:3 geeky:1 | 2
button earrings | 2 | 0 | vintage:3 academic:1 | 1
enamel flowers | 2 | 0 | arty:2 vintage:2 | 2
threader chains | 1 | 0 | chic:3 glam:2 | 1
crystal drops | 2 | 0 | glam:3 | 1
wooden discs | 0 | 0 | hipster:3 arty:2 | 1
sports studs | 0 | 0 | sporty:3 | 1
tiny crosses | 0 | 0 | edgy:2 vintage:1 | 1
lightning bolts | 0 | 0 | edgy:2 geeky:2 sporty:1 | 1
statement gold | 2 | 0 | glam:3 chic:1 | 1
belvy's earrings | 2 | 0 | all:0 | 1
"""

# name | gender score | modifier | weights | colours | Layer | tags | invalid tags
# Row 31 is the shop salesperson's, rows 37 and 47 the manager's, 48 the hostess's.
BODY_ACCESSORIES = """
none | 0 | 0 | all:14 | 0 | Skin | |
rose tattoo | 0 | 0 | edgy:3 vintage:2 arty:1 | 1 | Skin | |
sleeve tattoo | 0 | 0 | edgy:4 hipster:2 | 1 | Skin | |
star tattoo | 0 | 0 | edgy:2 arty:2 sporty:1 | 1 | Skin | |
swallow tattoo | 0 | 30 | vintage:3 edgy:2 | 1 | Skin | |
wrist bands | 0 | 0 | sporty:3 edgy:1 | 1 | Skin | |
fitness watch | 0 | 0 | sporty:3 geeky:2 practical:2 | 1 | Skin | |
bracelets | 1 | 0 | arty:3 hipster:2 glam:2 | 2 | Skin | |
pearl necklace | 2 | 0 | vintage:4 chic:3 glam:2 | 1 | Inner | open_neck,scoop,vneck | turtleneck
gold chain | 0 | 0 | glam:3 edgy:2 sporty:1 | 1 | Inner | open_neck,vneck,sleeveless,crew |
pendant | 1 | 0 | arty:3 hipster:2 chic:1 | 2 | Inner | open_neck,scoop,vneck,crew |
choker | 2 | 0 | edgy:4 glam:2 | 1 | Inner | scoop,open_neck,sleeveless | collar
tie | -1 | 0 | academic:3 chic:2 geeky:1 | 2 | Inner | collar |
skinny tie | -1 | 0 | edgy:2 hipster:2 vintage:1 | 1 | Inner | collar |
bow tie | -1 | 0 | vintage:3 geeky:3 academic:2 | 2 | Inner | collar |
bolo tie | -1 | 30 | vintage:2 hipster:2 | 1 | Inner | collar |
neckerchief | 0 | 0 | vintage:3 arty:2 | 2 | Inner | collar,crew,open_neck | buttoned
silk scarf | 2 | 0 | chic:3 glam:2 vintage:2 | 2 | Inner | collar,crew,scoop |
knitted scarf | 0 | 0 | hipster:3 academic:2 practical:2 geeky:2 | 2 | Inner | crew,jumper,turtleneck,hood |
braces | -1 | 0 | vintage:3 hipster:2 geeky:1 | 1 | Inner | collar,tshirt,buttoned | dress
belt | 0 | 0 | all:1 practical:2 | 1 | Inner | dress,tshirt,buttoned |
waist belt | 2 | 0 | chic:2 glam:2 vintage:1 | 1 | Inner | dress |
lanyard | 0 | 0 | geeky:3 academic:2 | 2 | Inner | crew,collar,tshirt |
camera strap | 0 | 0 | hipster:3 geeky:1 | 1 | Inner | crew,tshirt,collar |
headphones | 0 | 0 | geeky:3 sporty:2 hipster:2 | 2 | Inner | crew,hood,tshirt,zip |
pearl brooch | 2 | 0 | vintage:3 chic:2 | 1 | Outer | lapel,coat |
pin badges | 0 | 0 | edgy:3 geeky:3 hipster:2 | 2 | Outer | jacket,denim,zip | lapel
lapel flower | 0 | 0 | glam:2 vintage:2 chic:1 | 1 | Outer | lapel |
chunky scarf | 0 | 0 | hipster:3 practical:2 chic:2 | 2 | Outer | coat,jacket |
feather boa | 2 | 40 | glam:4 | 1 | Outer | open,coat,jacket |
salesperson's lanyard | 0 | 0 | all:0 | 2 | Outer | jacket,coat,open |
studded collar | 0 | 30 | edgy:3 | 1 | Outer | jacket,zip |
pocket watch chain | -1 | 30 | vintage:3 academic:1 | 1 | Outer | waistcoat,lapel |
messenger bag | 0 | 0 | geeky:2 hipster:2 practical:2 | 2 | Outer | jacket,coat,zip |
tote bag | 1 | 0 | arty:3 hipster:2 academic:1 | 2 | Outer | coat,jacket,cardigan,open |
backpack | 0 | 0 | sporty:2 geeky:2 practical:2 | 2 | Outer | jacket,coat,zip |
manager's tie | -1 | 0 | all:0 | 1 | Inner | collar |
sash | 2 | 40 | glam:2 | 1 | Outer | jacket,open,coat |
shawl | 2 | 0 | vintage:3 arty:2 | 2 | Outer | cardigan,open,coat |
cravat | -1 | 40 | vintage:2 glam:1 | 2 | Inner | collar |
name badge | 0 | 0 | geeky:1 practical:1 | 1 | Outer | jacket,lapel |
collar chain | 1 | 0 | edgy:2 glam:1 | 1 | Inner | collar |
watch | 0 | 0 | all:1 chic:2 academic:2 | 1 | Skin | |
cuffs | 1 | 0 | glam:2 chic:1 | 1 | Skin | |
arm warmers | 1 | 30 | edgy:2 arty:1 | 2 | Skin | |
fanny pack | 0 | 0 | sporty:2 hipster:1 | 2 | Outer | jacket,zip,open |
pocket square | -1 | 0 | all:0 | 1 | Outer | suit,lapel |
belvy's sash | 2 | 0 | all:0 | 1 | Outer | coat |
"""


def staff_only_score(profile, score):
    """Items only the staff or the hostess wear ("all:0") are never offered to anyone else: the
    generators never draw them by weight, and the blacklisted score keeps the salon and the
    mini-games from proposing them."""
    return "-10" if profile == "all:0" else score


def outfit_tag_counts(layer):
    """How many outfits of a layer carry each tag."""
    counts = {}
    for row in parse_rows(INNER_CLOTHES if layer == "Inner" else OUTER_CLOTHES):
        for tag in row[5].split(","):
            if tag:
                counts[tag] = counts.get(tag, 0) + 1
    return counts


def required_clothing_tag(layer, tags):
    """The one tag the appearance changer requires of the outfit: of the accessory's tags, the one
    the most outfits of its layer carry (the first listed on a tie)."""
    if not tags:
        return ""
    counts = outfit_tag_counts(layer)
    listed = tags.split(",")
    return max(listed, key=lambda tag: (counts.get(tag, 0), -listed.index(tag)))


def parse_rows(text):
    rows = []
    for line in text.strip("\n").split("\n"):
        rows.append([p.strip() for p in line.split("|")])
    return rows


def build(rng):
    tables = []

    def gender_table(name, rows):
        t = Table(name, ["key", "name", "Male", "Female"], ["Male", "Female"])
        for i, (n, m, f) in enumerate(rows, 1):
            t.add(["%s%03d" % (name, i), n, m, f])
        tables.append(t)
        return t

    gender_table("heads", HEADS)
    gender_table("noses", NOSES)
    gender_table("eyes", EYES)
    gender_table("eyebrows", EYEBROWS)
    gender_table("mouths", MOUTHS)

    t = Table("skin_colour", ["key", "name", "hex", "Male", "Female", "ethnic_black"],
              ["Male", "Female", "ethnic_black"])
    skins = list(SKIN)
    for mode, hexes in LOOK_MODE_SKINS:
        assert len(hexes) == len(SKIN), mode
        skins += [(mode + " " + n, hexv, 0, 0, b) for (n, _, _, _, b), hexv in zip(SKIN, hexes)]
    for i, (n, hexv, m, f, b) in enumerate(skins, 1):
        t.add(["skinColor%03d" % i, n, hexv, m, f, b])
    tables.append(t)

    t = Table("eye_colour", ["key", "name", "hex", "Male", "Female"], ["Male", "Female"])
    for i, (n, hexv, m, f) in enumerate(EYE_COLOURS, 1):
        t.add(["eyeColor%03d" % i, n, hexv, m, f])
    tables.append(t)

    t = Table("hair_colour", ["key", "name", "hex"] + STEREOTYPES + SCORE_COLUMNS,
              STEREOTYPES + SCORE_COLUMNS)
    for i, (n, hexv, profile) in enumerate(HAIR_COLOURS, 1):
        ws = weights(profile)
        t.add(["hairColor%03d" % i, n, hexv] + ws + scores_from_weights(ws, i))
    tables.append(t)

    t = Table("face_detail", ["key", "name", "Probability"], ["Probability"])
    for i, (n, p) in enumerate(FACE_DETAILS, 1):
        t.add(["faceDetail%03d" % i, n, p])
    tables.append(t)

    # hairstyles and their tags
    # "Hair Tags" repeats the row's tags for the appearance changer, which reads them from the row.
    hs = Table("hairstyles", ["key", "name"] + STEREOTYPES + SCORE_COLUMNS +
               ["gender_score", "modifier", "ethnic_white", "ethnic_black", "Hair Tags"],
               STEREOTYPES + SCORE_COLUMNS + ["gender_score", "modifier", "ethnic_white", "ethnic_black"])
    hs_tags = Table("hairstyles_tags", ["tags"])
    for i, (n, gs, eth, mod, profile, tags, shape) in enumerate(parse_rows(HAIRSTYLES), 1):
        gs = staff_only_score(profile, gs)
        ws = weights(profile)
        hs.add(["hair%03d" % i, n] + ws + scores_from_weights(ws, i) +
               [gs, mod, 1 if "w" in eth else 0, 1 if "b" in eth else 0,
                ", ".join(tags.split(",") + shape.split(","))])
        hs_tags.rows.append(tags.split(","))
    tables += [hs, hs_tags]

    # facial hair
    fh = Table("facial_hair", ["key", "name"] + STEREOTYPES + SCORE_COLUMNS + ["gender_score", "modifier"],
               STEREOTYPES + SCORE_COLUMNS + ["gender_score", "modifier"])
    for i, (n, gs, mod, profile) in enumerate(parse_rows(FACIAL_HAIR), 1):
        ws = weights(profile)
        fh.add(["facialHair%03d" % i, n] + ws + scores_from_weights(ws, i) + [gs, mod])
    tables.append(fh)

    nb = Table("non_binary_facial", ["key", "makeup", "facial_hair"])
    nb.add(["#nonBinaryFacial", 50, 35])
    tables.append(nb)

    # make-up
    def makeup_table(name, rows, with_hex, extra=()):
        """extra: integer columns whose values follow the weights in each row."""
        header = ["key", "name"] + (["hex"] if with_hex else []) + STEREOTYPES + list(extra)
        t = Table(name, header, STEREOTYPES + list(extra))
        for i, row in enumerate(rows, 1):
            if with_hex:
                n, hexv, profile = row if len(row) == 3 else (row[0], "#000000", row[1])
                t.add(["%s%03d" % (name, i), n, hexv] + weights(profile))
            else:
                n, profile = row[:2]
                assert len(row) == 2 + len(extra), row
                t.add(["%s%03d" % (name, i), n] + weights(profile) + list(row[2:]))
        tables.append(t)

    makeup_table("blush", BLUSH, False)
    makeup_table("blush_colour", BLUSH_COLOURS, True)
    makeup_table("eyeshadow", EYESHADOW, False)
    makeup_table("eyeshadow_colour", EYESHADOW_COLOURS, True)
    makeup_table("lipstick_colour", LIPSTICK_COLOURS, True)
    makeup_table("lip_gloss", LIP_GLOSS, False)
    makeup_table("makeup_heaviness", MAKEUP_HEAVINESS, False, extra=["Alpha"])

    # clothes colours
    cc = Table("clothes_colour", ["key", "name", "hex"] + MALE_STEREOTYPES + STEREOTYPES +
               MALE_SCORE_COLUMNS + SCORE_COLUMNS,
               MALE_STEREOTYPES + STEREOTYPES + MALE_SCORE_COLUMNS + SCORE_COLUMNS)
    colour_w = {}
    for i, (n, hexv, fam) in enumerate(COLOURS, 1):
        mw = colour_weights(n, fam, True)
        fw = colour_weights(n, fam, False)
        colour_w[i] = (mw, fw)
        cc.add(["clothesColor%03d" % i, n, hexv] + mw + fw +
               scores_from_weights(mw, i) + scores_from_weights(fw, i))
    tables.append(cc)

    # clothing items and their colour combinations
    def item_table(name, text, with_tags, scores=True, body=False, groups=None):
        header = ["key", "name"] + STEREOTYPES + (SCORE_COLUMNS if scores else []) + \
                 ["gender_score", "modifier"] + (["Layer"] if body else []) + \
                 (["Clothing Tags", "Invalid Clothing Tags"] if body else []) + (["Group"] if groups else [])
        ints = STEREOTYPES + (SCORE_COLUMNS if scores else []) + ["gender_score", "modifier"]
        t = Table(name, header, ints)
        tags = Table(name + "_tags", ["tags"]) if with_tags else None
        invalid = Table(name + "_invalid_tags", ["tags"]) if body else None
        combos = []
        for i, parts in enumerate(parse_rows(text), 1):
            n, gs, mod, profile, ncol = parts[:5]
            gs = staff_only_score(profile, gs)
            ws = weights(profile)
            row = ["%s%03d" % (name, i), n] + ws + (scores_from_weights(ws, i) if scores else []) + [gs, mod]
            if body:
                row += [parts[5], required_clothing_tag(parts[5], parts[6]), ", ".join(parts[7].split(",")) if parts[7] else ""]
            if groups:
                row.append(groups.get(i, ""))
            t.add(row)
            if tags is not None:
                tag_cell = parts[6] if body else parts[5]
                tags.rows.append(tag_cell.split(",") if tag_cell else [""])
            if invalid is not None:
                invalid.rows.append(parts[7].split(",") if parts[7] else [""])
            combos.append((i, int(ncol), ws))
        tables.append(t)
        if tags is not None:
            tables.append(tags)
        if invalid is not None:
            tables.append(invalid)
        return t, combos

    def combo_table(name, combos, fixed):
        t = Table(name, ["0", "0", "0", "0"])
        neutrals = [1, 2, 4, 5, 6, 9]
        for item, ncol, ws in combos:
            if ncol < 0:
                continue  # an item without any colour combination
            rows = fixed.get(item)
            if rows is None:
                count = 1 if ncol == 0 else rng.randint(3, 5)
                rows = []
                for k in range(count):
                    primary = rng.choice(neutrals) if k == 0 else rng.randint(1, len(COLOURS))
                    second = rng.randint(1, len(COLOURS)) if ncol >= 2 else -1
                    overlay = rng.randint(1, len(COLOURS)) if ncol >= 3 else -1
                    if ncol == 0:
                        primary = 1
                    rows.append((primary, second, overlay))
            for p, s, o in rows:
                t.add([item, p, s, o])
        tables.append(t)

    # The plain collared shirts look alike (the waiter's too): one group, offered once.
    _, inner = item_table("inner_clothes", INNER_CLOTHES, True,
                          groups={r: "shirt" for r in (1, 2, 3, 4, 14, 19)})
    combo_table("inner_clothes_clothes_colors", inner, {
        1: [(1, 1, 2), (1, 8, 1), (16, 1, 8), (2, 2, 1)],
        2: [(1, 1, 2)], 3: [(1, 1, 2)], 4: [(1, 1, 2)],
        5: [(2, 2, 2), (1, 8, 8), (17, 1, 1)],
        19: [(9, 1, 8), (1, 8, 2), (1, 1, 1), (8, 1, 1)],
        49: [(1, 1, 1)],
    })
    _, outer = item_table("outer_clothes", OUTER_CLOTHES, True)
    combo_table("outer_clothes_clothes_colors", outer, {
        5: [(2, -1, -1), (8, -1, -1), (50, -1, -1)],
        45: [(2, 2, 2), (8, 8, 2)],
        46: [(17, 2, -1)],
    })
    _, hats = item_table("hats", HATS, False)
    combo_table("hats_clothes_colors", hats, {
        6: [(2, 1, -1), (27, 2, -1), (17, 1, -1), (8, 6, -1), (37, 7, -1)],
        28: [(1, -1, -1)],
    })
    _, glasses = item_table("glasses", GLASSES, False)
    combo_table("glasses_clothes_colors", glasses, {26: [(46, -1, -1)]})
    _, earrings = item_table("earrings", EARRINGS, False)
    combo_table("earrings_clothes_colors", earrings, {32: [(39, -1, -1)]})

    ha = Table("hair_accessories", ["key", "name"] + STEREOTYPES + SCORE_COLUMNS + ["gender_score", "modifier"],
               STEREOTYPES + SCORE_COLUMNS + ["gender_score", "modifier"])
    ha_tags = Table("hair_accessories_tags", ["tags"])
    ha_invalid = Table("hair_accessories_invalid_tags", ["tags"])
    ha_combos = []
    for i, (n, gs, mod, profile, tags, invalid) in enumerate(parse_rows(HAIR_ACCESSORIES), 1):
        ws = weights(profile)
        ha.add(["hair_accessories%03d" % i, n] + ws + scores_from_weights(ws, i) + [gs, mod])
        ha_tags.rows.append(tags.split(","))
        ha_invalid.rows.append(invalid.split(",") if invalid else [""])
        ha_combos.append((i, 0 if i == 1 else 2, ws))
    tables += [ha, ha_tags, ha_invalid]
    combo_table("hair_accessories_clothes_colors", ha_combos, {})

    _, body = item_table("body_accessories", BODY_ACCESSORIES, True, scores=False, body=True)
    combo_table("body_accessories_clothes_colors", body, {
        31: [(34, 2, -1), (17, 1, -1), (8, 1, -1)],
        37: [(17, 2, 1), (8, 1, 2), (19, 1, 2), (2, 17, 1)],
        47: [(1, -1, -1)],
        48: [(17, -1, -1)],
    })
    return tables
