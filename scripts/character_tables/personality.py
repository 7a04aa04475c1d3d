"""Names, surnames, the odds of attraction and non-binary type, interests, occupations,
juicy secrets and the stereotypes' preferences."""

import re

from tablelib import Table, STEREOTYPES, weights

MALE_NAMES = """Aaron Alfie Arjun Ben Callum Connor Dev Dylan Ethan Felix Finn George Harry Hugo
Isaac Jack Jamal Jonah Kai Kwame Leo Liam Luca Marcus Milo Nathan Noah Oliver Omar Oscar Raj
Reuben Rhys Sam Theo Tom Tyrone Vikram Will Zach""".split()
FEMALE_NAMES = """Abi Aisha Amara Amelia Bella Chloe Daisy Ella Emily Esme Freya Grace Hannah Imogen
Isla Jade Keira Layla Leah Lily Lucy Maya Megan Mia Nadia Olivia Priya Rosie Ruby Sadie Sophie
Tara Una Vera Willow Yasmin Zara Zoe Elsie Niamh""".split()
NONBINARY_NAMES = """Alex Ari Bailey Blake Cameron Charlie Dakota Eden Ellis Emerson Finley Frankie
Harper Jordan Jules Kit Lennon Logan Morgan Nico Parker Quinn Reese Riley River Robin Rowan Sage
Sasha Skyler""".split()

# first half, second half; the seams of the first rows are the awkward ones
SURNAME_HALVES = [
    ("Bell", "lamy"), ("Ann", "nnis"), ("Arrow", "wood"), ("Ella", "all"), ("Win", "nnet"),
    ("Ash", "ford"), ("Black", "well"), ("Brook", "field"), ("Hart", "ley"), ("Fair", "weather"),
    ("Green", "stone"), ("Stone", "bridge"), ("King", "ston"), ("Whit", "more"), ("Mor", "gan"),
    ("Thorn", "ton"), ("Wood", "ward"), ("Hol", "by"), ("Lang", "ham"), ("Cross", "wick"),
    ("Rad", "worth"), ("Sun", "dale"), ("Oak", "hurst"), ("Marsh", "combe"), ("Hay", "ridge"),
    ("Fen", "mere"), ("Red", "shaw"), ("Silver", "brook"), ("Dun", "dean"), ("Strat", "low"),
    ("Ather", "land"), ("Clay", "don"), ("Pen", "hallow"), ("Mill", "er"), ("Shaw", "cross"),
]

SEXUALITY_ODDS = [("#attractedToAll", 25), ("#menWomenToGayNonBinary", 30),
                  ("#menWomenToStraightNonBinary", 20), ("#menWomenToBisexual", 8),
                  ("#menWomenToGay", 7), ("#nonBinaryToMen", 5), ("#nonBinaryToWomen", 5),
                  ("#nonBinaryToMenWomen", 4), ("#nonBinaryToNonBinaryMenWomen", 3),
                  ("#nonBinaryToAll", 3)]
NON_BINARY_ODDS = [("#feminine", 40), ("#masculine", 40), ("#unisex", 20)]

# number | name | category | opinions -2..2 (1 and 2 make it a hobby) | Male | Female | trait codes
INTERESTS = """
421 | reading | culture | all:0 academic:2 geeky:2 vintage:1 arty:1 chic:1 sporty:-1 | 2 | 2 |
422 | rock climbing | sport | sporty:2 practical:1 hipster:1 geeky:-1 academic:-1 | 2 | 1 | A
423 | knitting | craft | vintage:2 hipster:2 practical:1 arty:1 edgy:-1 glam:-1 | 1 | 2 | T
424 | video games | games | geeky:2 edgy:1 sporty:-1 academic:-1 chic:-2 | 2 | 1 | I
425 | yoga | wellbeing | hipster:2 sporty:1 arty:1 glam:1 chic:1 | 1 | 2 | Re
426 | running | sport | sporty:2 practical:1 chic:1 geeky:-1 | 2 | 2 | A
427 | fashion | style | glam:2 chic:2 edgy:1 arty:1 practical:-2 geeky:-1 | 1 | 2 |
428 | live music | music | edgy:2 hipster:2 arty:1 sporty:1 academic:-1 | 2 | 2 | E
429 | museums | culture | academic:2 vintage:2 arty:2 chic:1 | 1 | 1 |
430 | cooking | home | practical:2 hipster:1 chic:1 vintage:1 sporty:1 | 2 | 2 |
431 | gardening | home | practical:2 vintage:2 hipster:1 edgy:-2 | 1 | 2 | T
432 | board games | games | geeky:2 academic:1 practical:1 | 2 | 1 |
433 | photography | art | arty:2 hipster:2 edgy:1 glam:1 | 2 | 2 |
434 | poetry | art | arty:2 academic:1 vintage:1 edgy:1 sporty:-2 | 1 | 2 | Ro
435 | football | sport | sporty:2 practical:1 chic:-1 arty:-1 | 2 | 1 | A,E
436 | shopping | style | glam:2 chic:2 sporty:1 practical:-2 academic:-1 | 1 | 2 | E
437 | chess | games | academic:2 geeky:2 | 2 | 1 | I
438 | hiking | outdoors | practical:2 sporty:2 hipster:1 glam:-2 | 2 | 2 | A
439 | karaoke | music | glam:2 sporty:1 geeky:1 edgy:-1 | 1 | 2 | E
440 | baking | home | vintage:2 practical:1 arty:1 glam:1 | 1 | 2 |
441 | skateboarding | sport | edgy:2 hipster:1 sporty:1 academic:-2 | 2 | 1 | A,M
442 | vinyl collecting | music | hipster:2 vintage:2 edgy:1 | 2 | 1 |
443 | ballroom dancing | dance | vintage:2 glam:2 chic:1 | 1 | 2 | T,Ro
444 | clubbing | nightlife | glam:2 edgy:1 sporty:1 academic:-2 geeky:-1 | 2 | 2 | E,M
445 | meditation | wellbeing | hipster:1 arty:1 academic:1 | 1 | 1 | Re,I
446 | comic books | games | geeky:2 arty:1 edgy:1 | 2 | 1 |
447 | cinema | culture | all:1 practical:0 | 2 | 2 |
448 | theatre | culture | arty:2 academic:2 glam:1 vintage:1 chic:1 | 1 | 2 |
449 | wine tasting | food | chic:2 glam:1 academic:1 | 1 | 1 | Re
450 | camping | outdoors | practical:2 sporty:1 hipster:1 glam:-2 chic:-1 | 2 | 1 |
451 | coding | tech | geeky:2 academic:1 practical:1 | 2 | 1 | I
452 | painting | art | arty:2 vintage:1 hipster:1 | 1 | 2 |
453 | motorbikes | vehicles | edgy:2 practical:1 sporty:1 vintage:1 | 2 | 1 | A
454 | cocktail making | nightlife | glam:2 chic:1 hipster:1 | 1 | 2 | E
455 | fishing | outdoors | practical:2 vintage:1 | 2 | 1 | Re,T
456 | cycling | sport | sporty:2 hipster:2 practical:1 | 2 | 2 | A
457 | astronomy | science | geeky:2 academic:2 | 2 | 1 | I
458 | flower arranging | craft | vintage:2 chic:1 arty:1 | 1 | 2 | Ro,T
459 | tattoos | style | edgy:2 arty:1 hipster:1 academic:-2 | 2 | 2 |
460 | salsa dancing | dance | glam:2 sporty:1 arty:1 | 1 | 2 | A,Ro
461 | cosplay | games | geeky:2 arty:1 | 1 | 2 | E
462 | pub quizzes | games | academic:2 geeky:1 practical:1 | 2 | 1 | E
463 | horse riding | sport | chic:2 vintage:1 sporty:1 | 1 | 2 | A,T
464 | antiques | culture | vintage:2 academic:1 | 1 | 1 | T
465 | street art | art | edgy:2 hipster:1 arty:2 | 2 | 1 | M
466 | gym | sport | sporty:2 glam:1 | 2 | 2 | A,Co
467 | spa days | wellbeing | glam:2 chic:2 | 1 | 2 | Re
468 | travel | outdoors | all:1 academic:2 | 2 | 2 |
469 | languages | science | academic:2 chic:1 | 1 | 2 |
470 | DIY | home | practical:2 | 2 | 1 | A,Co
471 | crafting | craft | arty:2 vintage:1 geeky:1 | 1 | 2 |
472 | podcasts | tech | geeky:1 hipster:2 academic:1 | 2 | 2 | I
473 | candlelit dinners | food | glam:1 chic:1 vintage:1 | 1 | 2 | Ro
474 | extreme sports | sport | sporty:2 edgy:2 | 2 | 1 | A,M
475 | horoscopes | wellbeing | glam:2 arty:1 hipster:1 | 1 | 2 |
476 | debating | culture | academic:2 geeky:1 chic:1 | 2 | 1 | Co
477 | punk gigs | music | edgy:2 | 2 | 1 | E,M
478 | stand-up comedy | nightlife | hipster:1 geeky:1 practical:1 edgy:1 | 2 | 2 | E
479 | sewing | craft | vintage:2 arty:1 practical:1 | 1 | 2 |
480 | model railways | games | geeky:2 vintage:1 practical:1 | 2 | 1 | T,I
481 | volunteering | community | practical:1 hipster:1 academic:1 | 1 | 2 | Ca
482 | organising events | community | chic:1 glam:1 practical:1 | 1 | 2 | Co,E
483 | sunday roasts | food | vintage:1 practical:1 sporty:1 | 2 | 1 | T
484 | festivals | music | hipster:2 arty:2 edgy:1 glam:1 | 2 | 2 | M,E
485 | bird watching | outdoors | academic:1 geeky:1 vintage:1 | 1 | 1 | Re,I
486 | martial arts | sport | sporty:2 geeky:1 edgy:1 | 2 | 2 | A,S
487 | love songs | music | glam:1 vintage:1 | 1 | 2 | Ro
488 | people watching | culture | chic:1 arty:1 | 1 | 1 | S
"""

# number | name | article | opinions -2..2 (0 to 2 may be drawn) | Male | Female | Success | Rarity
OCCUPATIONS = """
421 | barista | a | hipster:2 arty:1 chic:-1 academic:-1 | 2 | 2 | 1 | 1
422 | shop assistant | a | glam:1 chic:1 practical:1 academic:-1 | 2 | 2 | 1 | 1
423 | waiter | a | practical:1 sporty:1 | 2 | 2 | 1 | 1
424 | gardener | a | practical:2 hipster:1 glam:-2 | 2 | 1 | 1 | 2
425 | cleaner | a | practical:1 glam:-2 chic:-1 | 1 | 2 | 1 | 1
426 | bartender | a | edgy:2 glam:1 hipster:1 academic:-1 | 2 | 2 | 1 | 1
427 | delivery driver | a | practical:1 sporty:1 | 2 | 1 | 1 | 1
428 | tattoo artist | a | edgy:2 arty:2 academic:-2 chic:-1 | 2 | 2 | 2 | 2
429 | hairdresser | a | glam:2 chic:1 arty:1 | 1 | 2 | 2 | 1
430 | mechanic | a | practical:2 edgy:1 chic:-2 | 2 | 1 | 2 | 1
431 | nurse | a | practical:2 sporty:1 | 1 | 2 | 2 | 1
432 | teacher | a | academic:2 geeky:1 practical:1 | 2 | 2 | 2 | 1
433 | fitness instructor | a | sporty:2 glam:1 geeky:-2 | 2 | 2 | 2 | 2
434 | photographer | a | arty:2 hipster:2 glam:1 | 2 | 2 | 2 | 2
435 | librarian | a | academic:2 geeky:2 vintage:1 glam:-2 | 1 | 2 | 2 | 2
436 | electrician | an | practical:2 geeky:1 | 2 | 1 | 2 | 1
437 | florist | a | vintage:2 arty:1 | 1 | 2 | 2 | 2
438 | chef | a | practical:1 hipster:1 chic:1 | 2 | 2 | 2 | 1
439 | journalist | a | academic:1 hipster:1 edgy:1 | 2 | 2 | 3 | 1
440 | software developer | a | geeky:2 academic:1 | 2 | 1 | 3 | 1
441 | architect | an | chic:2 academic:2 arty:1 | 2 | 1 | 3 | 2
442 | fashion designer | a | glam:2 chic:2 arty:2 practical:-2 | 1 | 2 | 3 | 3
443 | vet | a | practical:2 sporty:1 | 1 | 2 | 3 | 2
444 | graphic designer | a | arty:2 hipster:2 geeky:1 | 2 | 2 | 3 | 1
445 | police officer | a | practical:1 sporty:2 edgy:-2 | 2 | 1 | 3 | 2
446 | scientist | a | geeky:2 academic:2 | 2 | 2 | 3 | 2
447 | estate agent | an | chic:1 glam:1 hipster:-2 | 2 | 2 | 3 | 1
448 | musician | a | edgy:2 arty:2 hipster:2 academic:-1 | 2 | 2 | 2 | 2
449 | antiques dealer | an | vintage:2 academic:1 | 2 | 1 | 3 | 3
450 | personal trainer | a | sporty:2 | 2 | 2 | 3 | 2
451 | lawyer | a | academic:2 chic:2 edgy:-2 | 2 | 2 | 4 | 1
452 | surgeon | a | academic:2 practical:1 | 2 | 2 | 4 | 2
453 | pilot | a | sporty:1 chic:1 practical:1 | 2 | 1 | 4 | 2
454 | banker | a | chic:2 glam:1 hipster:-2 arty:-2 | 2 | 1 | 4 | 1
455 | film director | a | arty:2 glam:1 | 2 | 1 | 4 | 3
456 | professional footballer | a | sporty:2 glam:1 academic:-2 | 2 | 0 | 4 | 3
457 | tech entrepreneur | a | geeky:2 chic:1 | 2 | 1 | 4 | 2
458 | matchmaker | a | glam:2 chic:1 arty:1 | 1 | 2 | 3 | 3
459 | dentist | a | practical:1 academic:1 chic:1 | 2 | 2 | 4 | 2
460 | opera singer | an | vintage:2 glam:2 academic:1 | 1 | 2 | 4 | 3
461 | student | a | geeky:1 academic:2 hipster:1 arty:1 | 2 | 2 | 1 | 1
462 | street performer | a | arty:2 edgy:1 chic:-2 | 2 | 2 | 1 | 3
463 | dog walker | a | sporty:1 practical:1 hipster:1 | 1 | 2 | 1 | 2
464 | record shop owner | a | hipster:2 vintage:2 edgy:1 | 2 | 1 | 2 | 3
465 | game tester | a | geeky:2 | 2 | 1 | 1 | 2
466 | museum curator | a | academic:2 vintage:2 arty:1 | 1 | 2 | 3 | 3
467 | makeup artist | a | glam:2 arty:1 chic:1 | 1 | 2 | 2 | 2
468 | yoga teacher | a | hipster:2 sporty:1 | 1 | 2 | 2 | 2
469 | fashion model | a | glam:2 chic:2 practical:-1 geeky:-1 | 1 | 2 | 4 | 3
"""

# root topic -> child -> grandchildren
SECRET_TOPICS = [
    ("family", [("sibling", ["rivalry", "favourite"]), ("parents", ["disapproval", "adopted"])]),
    ("love", [("ex", ["stalking", "still in love"]), ("crush", ["celebrity", "best friend"])]),
    ("work", [("boss", ["affair", "fired"]), ("lies", ["fake degree", "stolen idea"])]),
    ("past", [("crime", ["shoplifting", "arrest"]), ("fame", ["reality show", "viral video"])]),
    ("habits", [("food", ["junk food", "secret snacks"]), ("collecting", ["dolls", "hoarding"])]),
]
# Topic paths without a secret of all three names: they fall back to fewer names.
SECRETS_MISSING_FULL_PATH = {("love", "crush", "celebrity"), ("past", "fame", "viral video")}
PARTIAL_SECRETS = [("love", "crush"), ("past",)]

STEREOTYPE_GRID = {
    # judge row -> opinion of each subject stereotype, in stereotype order
    "edgy":      [2, -1, 1, -2, 1, -1, 0, 0, 1, -1],
    "vintage":   [-1, 2, 1, 1, 1, 0, -1, 0, 0, 1],
    "hipster":   [1, 1, 2, -1, 2, 0, -1, -2, 1, 0],
    "chic":      [-1, 1, -1, 2, 0, -1, 0, 2, -2, 1],
    "arty":      [1, 1, 2, 0, 2, -1, -1, 0, 1, 0],
    "practical": [-1, 0, -1, 0, -1, 2, 1, -2, 1, 1],
    "sporty":    [0, -1, -1, 1, -1, 1, 2, 1, -2, 0],
    "glam":      [0, 0, -2, 2, 0, -2, 1, 2, -1, -1],
    "geeky":     [1, 0, 1, -2, 1, 1, -1, -1, 2, 2],
    "academic":  [-1, 1, 0, 1, 0, 1, -1, -1, 2, 2],
}
OTHER_PREFERENCES = [
    ("vegetarian", [0, -1, 2, 0, 1, -1, 0, 0, -1, 0]),
    ("fussyEater", [-1, 0, 1, 2, 0, -2, -1, 1, 0, -1]),
    ("horoscopeBelief", [0, 1, 1, -1, 2, -2, -1, 2, -1, -2]),
]


def parse(text):
    return [[p.strip() for p in line.split("|")] for line in text.strip("\n").split("\n")]


def build():
    tables = []
    strings = {}

    for name, names in (("male_first_names", MALE_NAMES), ("female_first_names", FEMALE_NAMES),
                        ("nonbinary_first_names", NONBINARY_NAMES)):
        t = Table(name, ["name"])
        for n in names:
            t.add([n])
        tables.append(t)

    t = Table("surnames", ["first", "second"])
    for a, b in SURNAME_HALVES:
        t.add([a, b])
    tables.append(t)

    t = Table("character_sexuality_generation_probabilities", ["key", "value"])
    for k, v in SEXUALITY_ODDS:
        t.add([k, v])
    tables.append(t)
    t = Table("character_non_binary_generation_probabilities", ["key", "probability"])
    for k, v in NON_BINARY_ODDS:
        t.add([k, v])
    tables.append(t)

    header = ["key"] + STEREOTYPES + ["Male", "Female", "name", "category", "icon",
                                      "trait1", "trait2", "trait3", "trait4", "trait5"]
    t = Table("interests", header, STEREOTYPES + ["Male", "Female"])
    for num, name, cat, profile, m, f, codes in parse(INTERESTS):
        key = "#interestName" + num
        code_cells = codes.split(",") if codes else []
        code_cells += [""] * (5 - len(code_cells))
        # Each interest its own picture, named after it.
        icon = "interest_" + re.sub(r"[^a-z0-9]+", "_", name.lower()).strip("_")
        t.add([key] + weights(profile) + [m, f, name, cat, icon] + code_cells)
        strings[key] = name
    tables.append(t)

    t = Table("occupations", ["key"] + STEREOTYPES + ["Male", "Female", "Success", "Rarity", "name", "article"],
              STEREOTYPES + ["Male", "Female", "Success", "Rarity"])
    for num, name, article, profile, m, f, success, rarity in parse(OCCUPATIONS):
        key = "#jobName" + num
        t.add([key] + weights(profile) + [m, f, success, rarity, name, article])
        strings[key] = name
    tables.append(t)

    topics = Table("juicy_secrets_topics", ["key", "topic", "parent"])
    secrets = Table("juicy_secrets", ["key", "topic1", "topic2", "topic3"])

    def topic_key(*names):
        return "#secretTopic" + "".join(n.title().replace(" ", "") for n in names)

    paths = []
    for root, children in SECRET_TOPICS:
        topics.add([topic_key(root), root, ""])
        for child, grandchildren in children:
            topics.add([topic_key(root, child), child, topic_key(root)])
            for g in grandchildren:
                topics.add([topic_key(root, child, g), g, topic_key(root, child)])
                paths.append((root, child, g))
    n = 0
    for path in paths:
        if path in SECRETS_MISSING_FULL_PATH:
            continue
        n += 1
        secrets.add(["#juicySecret%03d" % n] + list(path))
    for path in PARTIAL_SECRETS:
        n += 1
        secrets.add(["#juicySecret%03d" % n] + list(path))
    tables += [topics, secrets]

    # The town map finds its row by the "preferences" column.
    t = Table("stereotype_preferences", ["preferences"] + STEREOTYPES)
    for s in STEREOTYPES:
        t.add([s] + STEREOTYPE_GRID[s])
    for key, values in OTHER_PREFERENCES:
        t.add([key] + values)
    tables.append(t)
    return tables, strings
