#!/usr/bin/env python3
"""kexgen odds --format svg, read by an XML parser: an SVG 1.1 document, a bar per VX value."""
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
kexgen = sys.argv[1]
for args, values, caption in [
    (["-r", "hobit", "-c", "hranicar"], range(-6, 19), "VX: Hobit Hraničář"),
    (["-r", "Kroll", "-c", "Zloděj", "--best-of", "10"], range(-10, 15), "VX: Kroll Zloděj, the best of 10 rolls"),
]:
    out = subprocess.run([kexgen, "odds", "-f", "svg", *args], check=True, capture_output=True).stdout
    root = ET.fromstring(out)
    assert root.tag == SVG + "svg" and root.get("version") == "1.1", root.attrib
    assert root.find(SVG + "title").text == caption, root.find(SVG + "title").text
    bars = root.find(SVG + "g").findall(SVG + "rect")
    titles = [b.find(SVG + "title").text.split(":")[0] for b in bars]
    assert titles == [f"VX {v}" for v in values], titles
    heights = [float(b.get("height")) for b in bars]
    assert max(heights) == 240.0 and min(heights) >= 0, heights
# --all: a row per race and class, its title the range, quartiles and median.
root = ET.fromstring(subprocess.run([kexgen, "odds", "--all", "-f", "svg"], check=True, capture_output=True).stdout)
rows = root.findall(SVG + "g")
assert len(rows) == 35, len(rows)
assert rows[1].find(SVG + "title").text == "Hobit Hraničář: -6, 1, 4, 7, 18", rows[1].find(SVG + "title").text
print("ok")
