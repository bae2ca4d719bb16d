#!/usr/bin/env python3
"""Figures of a riddle file, range by range, from its text alone.

    python3 tools/riddle-gen/figures.py assets/riddles/numbp2.dat
    python3 tools/riddle-gen/figures.py assets/riddles/numbp2_de.dat   (the German, by its own words)
    python3 tools/riddle-gen/figures.py assets/riddles/numbp2_es.dat   (the Spanish, likewise)

Counts words, sentences, sentence patterns (a sentence with its numbers written as #), runs of
neighbours that share a pattern, openings (the first three words, numbers as #) and kinds of
riddle as a reader sees them. The kind is read from the words (the generator's own tests count
kinds from the conditions), so the two can differ by a riddle or two.
"""
import re
import sys
from collections import Counter

RANGES = [(1, 116), (117, 361), (362, 1007)]

# First match wins: the more particular kinds come first.
KINDS = [
    ("runs", r"consecutive|go up by|each time|in steps of|one after another"),
    ("remainders", r"remainder|left over|are left|is left"),
    ("factor counts", r"exactly \d+ factors|\d+ factors, no more|numbers are factors of me|\d+ factors"),
    ("two steps", r"\bthen\b|and then"),
    ("swapped digits", r"\bswap"),
    ("digit puzzles", r"times the sum of my digits|multiply by \d+: you get me|digits are both|are both (odd|even)"
                      r"|digits add up to an? (square|prime)|sum of my digits is an? (square|prime)"),
    ("prime neighbours", r"(more|less) than a prime|you get a prime|a prime number (plus|minus)"),
    ("square/cube neighbours", r"(more|less) than (a|the) (square|cube)|you get (a|the) (square|cube)"
                               r"|(square|cube) number (plus|minus)|(odd|even) number (plus|minus)"),
    ("powers and products", r"times .* times|square of|cube of|product of|\btimes\b"),
    ("factors and multiples", r"factor|multiple|times table|count in|go into|goes into|boxes|rows|groups"),
    ("digit sums", r"digits add up|sum of my digits|digits multiply|product of my digits|digits are \d+ apart"
                   r"|digits differ|add my digits|multiply my digits|smaller digit"),
    ("place value", r"digit|tens|ones|both ways|\bend in\b|\bend with\b"),
    ("distance", r"away from|distance|steps from|halfway|as far"),
    ("halves and doubles", r"half|double|twice"),
    ("sums and differences", r"plus|minus|add|take|sum|less than me|more than me|left when|count on|count back"),
    ("primes", r"prime"),
    ("squares", r"square"),
    ("sizes", r".*"),
]


# The same kinds in the German file's words (numbp2_de.dat), in the same order.
KINDS_DE = [
    ("runs", r"aufeinanderfolgende|immer um \d+|wachsen"),
    ("remainders", r"\brest\b|übrig"),
    ("factor counts", r"genau \d+ teiler|\d+ teiler, nicht|zahlen sind teiler von mir|\d+ teiler\b"),
    ("two steps", r"\bdann (zähle|nimm)|und dann|zähle dann|nimm dann"),
    ("swapped digits", r"vertausch"),
    ("digit puzzles", r"mal so groß wie meine quersumme|nimm das mal|ziffern sind beide|beide meiner ziffern"
                      r"|quersumme ist eine (quadrat|prim)|summe meiner ziffern ist eine"),
    ("prime neighbours", r"(größer|kleiner) als eine primzahl|bekommst du eine primzahl|eine primzahl (plus|minus)"),
    ("square/cube neighbours", r"(größer|kleiner) als (eine|das) (quadrat|kubik)|bekommst du (eine|das) (quadrat|kubik)"
                               r"|(quadrat|kubik)zahl (plus|minus)|zahl (plus|minus)"),
    ("powers and products", r"mal .* mal|quadrat von|kubikzahl von|produkt von|\bmal\b"),
    ("factors and multiples", r"teiler|vielfach|er-reihe|er-schritten|teilbar|passe genau|schachteln|reihen|gruppen"),
    ("digit sums", r"quersumme|summe meiner ziffern|ziffern malgenommen|produkt meiner ziffern|auseinander"
                   r"|unterscheiden|addiere meine ziffern|multipliziere meine ziffern|kleinere ziffer"),
    ("place value", r"ziffer|zehner|einer\b|rückwärts|\bende auf\b|\bende mit\b"),
    ("distance", r"entfernt|abstand|schritte? von|mitte|gleich weit"),
    ("halves and doubles", r"hälfte|doppelt|zweimal|verdopp|halbier"),
    ("sums and differences", r"plus|minus|zähle|nimm|summe|als ich|übrig bleibt|weiter|zurück"),
    ("primes", r"prim"),
    ("squares", r"quadrat"),
    ("sizes", r".*"),
]

# The same kinds in the Spanish file's words (numbp2_es.dat), in the same order.
KINDS_ES = [
    ("runs", r"consecutivos|de \d+ en \d+ y suman|cada vez"),
    ("remainders", r"\bresto\b|sobran? \d+|que sobran"),
    ("factor counts", r"exactamente \d+ divisores|\d+ divisores, ni|números son divisores míos|\d+ divisores"),
    ("two steps", r"\bluego\b|después (suma|resta)|\by (suma|resta) \d+\. eso da"),
    ("swapped digits", r"intercambi"),
    ("digit puzzles", r"veces la suma de mis cifras|multiplica por \d+: ese|dos cifras (pares|impares)|cifras son (pares|impares)|las dos (pares|impares)"
                      r"|cifras suman un número (cuadrado|primo)|suma de mis cifras es un número"),
    ("prime neighbours", r"(más|menos) que un número primo|obtienes un número primo|un número primo (más|menos) \d"),
    ("square/cube neighbours", r"(más|menos) que (un número (cuadrado|cúbico)|el (cuadrado|cubo) de)|obtienes (un número|el cuadrado) (cuadrado|cúbico|de)"
                               r"|número (cuadrado|cúbico) (más|menos) \d|(impar|par) (más|menos) \d"),
    ("powers and products", r"\d+ por \d+|cuadrado de \d|cubo de \d|producto de|\d+ veces"),
    ("factors and multiples", r"divisor|múltiplo|tabla del|de \d+ en \d+|divido|divisible|dividirme|cajas|filas|equipos|agrupas"),
    ("digit sums", r"cifras suman|suma de mis cifras|cifras sumadas|cifras multiplicadas|producto de mis cifras|se llevan"
                   r"|se diferencian|suma mis cifras|multiplica mis cifras|cifra mayor"),
    ("place value", r"cifra|decena|unidad|al revés|termin[oae] en|acabo con"),
    ("distance", r"distancia|est(oy|á) a \d+ del|pasos? del|en medio|tan lejos"),
    ("halves and doubles", r"mitad|doble|dos veces|dupl"),
    ("sums and differences", r"\d+ (más|menos)|menos \d|s[uú]m|r[eé]st|qu[ií]t|que yo|queda|cuenta|llegas|obtienes \d"),
    ("primes", r"primo"),
    ("squares", r"cuadrado"),
    ("sizes", r".*"),
]


def sentences(text):
    return [s for s in re.split(r"(?<=[.?!])\s+", text.strip()) if s]


def pattern(s):
    return re.sub(r"\d+", "#", s)


def words(text):
    return len(text.split())


def opening(text):
    return " ".join(pattern(w) for w in text.split()[:3])


def kind(text, kinds=KINDS):
    lower = text.lower()
    for name, rx in kinds:
        if re.search(rx, lower):
            return name
    return "sizes"


def longest_run(items):
    best = run = 0
    prev = None
    for x in items:
        run = run + 1 if x == prev else 1
        prev = x
        best = max(best, run)
    return best


def figures(texts, kind_words=KINDS):
    n = len(texts)
    w = [words(t) for t in texts]
    sent = [sentences(t) for t in texts]
    sw = [words(s) for ss in sent for s in ss]
    pats = Counter(pattern(s) for ss in sent for s in ss)
    shared_run = run = 1
    for a, b in zip(sent, sent[1:]):
        run = run + 1 if set(map(pattern, a)) & set(map(pattern, b)) else 1
        shared_run = max(shared_run, run)
    opens = Counter(opening(t) for t in texts)
    kinds = [kind(t, kind_words) for t in texts]
    kc = Counter(kinds)
    top_open, top_open_n = opens.most_common(1)[0]
    top_kind, top_kind_n = kc.most_common(1)[0]
    last = texts[-40:]
    return [
        ("records", str(n)),
        ("mean words", f"{sum(w) / n:.1f}"),
        ("mean words, last 40", f"{sum(words(t) for t in last) / len(last):.1f}"),
        ("most words", str(max(w))),
        ("riddles over 25 words", str(sum(x > 25 for x in w))),
        ("mean words a sentence", f"{sum(sw) / len(sw):.1f}"),
        ("longest sentence", str(max(sw))),
        ("sentences over 15 words", str(sum(x > 15 for x in sw))),
        ("one-sentence riddles", f"{sum(len(s) == 1 for s in sent)} ({100 * sum(len(s) == 1 for s in sent) / n:.0f}%)"),
        ("one-sentence, last 40", str(sum(len(s) == 1 for s in sent[-40:]))),
        ("sentence patterns", str(len(pats))),
        ("most uses of one pattern", str(pats.most_common(1)[0][1])),
        ("longest run sharing a pattern", str(shared_run)),
        ("openings", str(len(opens))),
        ("most used opening", f"{top_open_n} \"{top_open} ...\""),
        ("kinds (from the words)", str(len(kc))),
        ("most common kind", f"{top_kind_n} {top_kind}"),
        ("longest run of one kind", str(longest_run(kinds))),
    ]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "assets/riddles/numbp2.dat"
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8").split("\r\n")
    texts = []
    for line in lines:
        if not line:
            continue
        m = re.match(r'^(\d+),"(.*)"$', line)
        texts.append(m.group(2))
    # The German and Spanish files are sorted into kinds by their own words.
    kind_words = KINDS_DE if path.endswith("_de.dat") else KINDS_ES if path.endswith("_es.dat") else KINDS
    cols = [figures(texts[a - 1:b], kind_words) for a, b in RANGES]
    head = ["", *[f"{a}-{b}" for a, b in RANGES]]
    rows = [[name, *[c[i][1] for c in cols]] for i, (name, _) in enumerate(cols[0])]
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for r in rows:
        print("| " + " | ".join(r) + " |")


if __name__ == "__main__":
    main()
