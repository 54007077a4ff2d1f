"""Line charts by stage, two to a row, as one SVG file."""

from collections import namedtuple

Series = namedtuple("Series", "name colour points")
Panel = namedtuple("Panel", "title top series")

CELL_WIDTH, CELL_HEIGHT = 480, 320
LEFT, TOP, WIDTH, HEIGHT = 44, 62, 412, 212
TICKS = 5
LETTER_WIDTH = 5.6


def text(x, y, content, style=""):
    return f'<text x="{x:.0f}" y="{y:.0f}" {style}>{content}</text>'


def draw(panel, last_stage):
    def x_of(stage):
        return LEFT + WIDTH * stage / last_stage

    def y_of(value):
        return TOP + HEIGHT * (1 - value / panel.top)

    yield text(LEFT, 24, panel.title, 'font-size="14" font-weight="bold"')
    yield text(LEFT + WIDTH / 2, TOP + HEIGHT + 34, "stage", 'text-anchor="middle"')
    for tick in range(TICKS + 1):
        value, stage = panel.top * tick // TICKS, last_stage * tick // TICKS
        yield f'<path d="M{LEFT} {y_of(value):.0f}h{WIDTH}" stroke="#e2e2e2"/>'
        yield text(LEFT - 8, y_of(value) + 4, value, 'text-anchor="end"')
        yield text(x_of(stage), TOP + HEIGHT + 18, stage, 'text-anchor="middle"')

    legend_x = LEFT
    for name, colour, points in panel.series:
        path = " ".join(f"{x_of(stage):.1f},{y_of(value):.1f}" for stage, value in points)
        yield f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="2" stroke-linejoin="round"/>'
        yield text(legend_x, 44, name, f'fill="{colour}"')
        legend_x += LETTER_WIDTH * len(name) + 18


def write_svg(file, panels, last_stage):
    width, height = 2 * CELL_WIDTH, (len(panels) + 1) // 2 * CELL_HEIGHT
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             'font-family="sans-serif" font-size="11" fill="#222222">',
             f'<rect width="{width}" height="{height}" fill="white"/>']
    for i, panel in enumerate(panels):
        lines += [f'<g transform="translate({i % 2 * CELL_WIDTH} {i // 2 * CELL_HEIGHT})">',
                  *draw(panel, last_stage), "</g>"]
    file.write_text("\n".join(lines + ["</svg>\n"]))
