#!/usr/bin/env python3
# Writes the panel templates of content/Templates/ (win, lose, hint, answer, settings, guide,
# wardrobe) from the layouts below: python3 tools/panels/make_templates.py. Sizes are canvas units
# of the persistent canvas (640 wide, at least 1136 high); labels carry all five languages.
import json, os, sys
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'Templates')

# ---- colours (tints, and the plain boxes that have no picture)
BACKDROP = [0.03, 0.03, 0.06, 0.72]
PAPER = [0.97, 0.93, 0.84, 1]
PAPER_EDGE = [0.55, 0.38, 0.22, 1]
INK = [0.27, 0.18, 0.1, 1]
WHITE = [1, 1, 1, 1]
GOLD = [0.9, 0.62, 0.16, 1]
SLATE = [0.36, 0.45, 0.58, 1]
TEAL = [0.15, 0.58, 0.54, 1]
ORANGE = [0.93, 0.52, 0.18, 1]
ADBOX = [0.88, 0.84, 0.76, 1]
PLATE = [1, 0.98, 0.92, 1]
CLOSE = [0.7, 0.3, 0.25, 1]
OUTLINE = [0.231, 0.165, 0.141, 1]  # the art's outline colour (tools/art/style.py INK)

def rt(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}

def stretch(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}

def image(color, sprite=None, raycast=True):
    c = {"type": "Image", "color": color}
    if sprite: c["sprite"] = sprite
    if not raycast: c["raycastTarget"] = False
    return c

def text(value, size, color=INK, align=4):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}

def obj(name, comps, children=None, active=True):
    o = {"name": name}
    if not active: o["active"] = False
    o["components"] = comps
    if children: o["children"] = children
    return o

def label(name, texts, size, color=INK, pos=(0, 0), box=(300, 60), align=4, rect=None):
    return obj(name, [rect or rt(pos, box), text(texts["en"], size, color, align), {"type": "KHLangText", "m_Texts": texts}])

def button(name, pos, size, color, texts=None, fontSize=28, onClick=None, extra=None, children=None, textColor=WHITE,
           sprite=None):
    comps = [rt(pos, size), image(WHITE if sprite else color, UI + sprite if sprite else None), {"type": "TLButtonScale", "scale": 1.08}]
    if onClick: comps[2]["onClick"] = onClick
    if extra: comps += extra
    kids = list(children or [])
    if texts:
        kids.append(obj("Label", [stretch(10), text(texts["en"], fontSize, textColor), {"type": "KHLangText", "m_Texts": texts}]))
    return obj(name, comps, kids)

def close_button(root, view, pos):
    return button("Close", pos, (72, 72), CLOSE, sprite="Common/Close",
                  onClick=[{"target": root, "component": view, "method": "CloseView"}])

UI = "Sprites/UI/"

def frame(size, children, name="Frame", sprite="Common/PanelFrame"):
    return obj(name, [rt((0, 0), size), image(WHITE, UI + sprite)], children)

def write(name, root):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"objects": [root]}, f, ensure_ascii=False, indent=1)
        f.write("\n")

def L(en, cn, hk, jp, ko):
    return {"en": en, "zh-cn": cn, "zh-hk": hk, "jp": jp, "ko": ko}

T_LEVELS = L("Levels", "关卡", "關卡", "ステージ", "스테이지")
T_REPLAY = L("Replay", "重玩", "重玩", "もう一度", "다시 하기")
T_NEXT = L("Next", "下一关", "下一關", "次へ", "다음")

def round_button(name, x, y, sprite, texts, size=120):
    return obj(name + "Group", [rt((x, y), (160, size + 40))], [
        button(name, (0, 20), (size, size), TEAL, sprite=sprite),
        label("Caption", texts, 26, INK, (0, 20 - size / 2 - 22), (160, 36)),
    ])

def edge_first(children):
    return children

# ---------------------------------------------------------------- win
def outcome_panel(kind):
    win = kind == "win"
    name = "GameWinPanel" if win else "GameLosePanel"
    # The round buttons' captions keep clear of the frame's inner edge in every language.
    R = name + "/Frame/"
    title = L("Level cleared!", "过关啦！", "過關啦！", "クリア！", "클리어!") if win else \
            L("Level failed", "挑战失败", "挑戰失敗", "しっぱい…", "실패했어요")
    kids = [
        obj("Ribbon", [rt((0, 345), (520, 110)), image(WHITE, UI + ("Win/Ribbon" if win else "Lose/Ribbon"), raycast=False)], [
            label("Title", title, 44, WHITE, rect=stretch(12)),
        ]),
    ]
    if win:
        kids += [
            obj("Burst", [rt((0, 195), (230, 230)), image(WHITE, UI + "Win/Burst", raycast=False)]),
            obj("Picture", [rt((0, 195), (160, 160)), image(WHITE, raycast=False)]),
            obj("AdsBox", [rt((0, -60), (400, 330)), image(ADBOX, raycast=False)]),
            round_button("Home", -180, -300, "Win/Home", T_LEVELS),
            round_button("Replay", 0, -300, "Win/Replay", T_REPLAY),
            round_button("Next", 180, -300, "Win/Next", T_NEXT),
        ]
        fields = {"NextBtn": R + "NextGroup/Next"}
    else:
        kids += [
            obj("Broken", [rt((0, 240), (100, 100)), image(WHITE, UI + "Lose/Broken", raycast=False)]),
            obj("Picture", [rt((0, 240), (100, 100)), image(WHITE, raycast=False)]),
            obj("TipButton", [rt((0, 135), (340, 96)), image(WHITE, UI + "Common/ButtonAlt"), {"type": "Button"}], [
                obj("Video", [rt((-130, 0), (48, 48)), image(WHITE, UI + "Common/Video", raycast=False)]),
                obj("Label", [stretch(12), {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-150, -12],
                              "anchoredPosition": [25, 0]}][1:] + [text("Get a hint", 30, WHITE),
                              {"type": "KHLangText", "m_Texts": L("Get a hint", "获取提示", "獲取提示", "ヒントを見る", "힌트 보기")}]),
            ]),
            obj("AdsBox", [rt((0, -72), (400, 320)), image(ADBOX, raycast=False)]),
            round_button("Home", -110, -302, "Common/Home", T_LEVELS, 100),
            round_button("Replay", 110, -302, "Common/Replay", T_REPLAY, 100),
        ]
        fields = {"TipBtn": R + "TipButton"}
    view = {"type": name, "HomeBtn": R + "HomeGroup/Home", "ResetBtn": R + "ReplayGroup/Replay",
            "AdsBox": R + "AdsBox", "TagImg": R + "Picture", "audioClip": "Audio/Win" if win else "Audio/Lose"}
    view.update(fields)
    root = obj(name, [stretch(), image(BACKDROP), view], [frame((600, 840), kids)])
    write(name, root)

# ---------------------------------------------------------------- hint
def tip_panel():
    B = "TipPanel/Box/"
    kids = [
        obj("Bulb", [rt((-150, 225), (90, 90)), image(WHITE, UI + "Tip/Bulb", raycast=False)]),
        label("Title", L("Hint", "提示", "提示", "ヒント", "힌트"), 44, INK, (0, 225), (260, 70)),
        close_button("TipPanel", "TipPanel", (236, 236)),
        obj("TipBox", [rt((0, 40), (480, 220)), image(WHITE, UI + "Tip/TextPlate", raycast=False)], [
            obj("TipText", [stretch(24), text("", 30, INK)]),
        ]),
        button("GetTip", (0, 40), (440, 100), ORANGE, sprite="Common/ButtonAlt",
               texts=L("Watch a video for the hint", "看视频获取提示", "看影片獲取提示", "動画を見てヒントを見る", "영상 보고 힌트 받기"),
               fontSize=24),
        button("GetAnswer", (0, -170), (440, 100), ORANGE, sprite="Common/ButtonAlt",
               texts=L("Watch a video for the answer", "看视频获取答案", "看影片獲取答案", "動画を見て答えを見る", "영상 보고 정답 받기"),
               fontSize=24, extra=[{"type": "TLImageGray"}]),
        button("ShowAnswer", (0, -170), (400, 100), TEAL, sprite="Common/ButtonWide",
               texts=L("Show the answer", "查看答案", "查看答案", "答えを見る", "정답 보기"), fontSize=30),
    ]
    view = {"type": "TipPanel", "box": "TipPanel/Box", "tipBox": B + "TipBox", "tipTxt": B + "TipBox/TipText",
            "getTipBtn": B + "GetTip", "getAnswerBtn": B + "GetAnswer", "showAnswerBtn": B + "ShowAnswer",
            "m_NoTipText": L("There is no hint for this level yet.", "这一关暂时没有提示。", "這一關暫時沒有提示。",
                             "このステージにはまだヒントがありません。", "이 스테이지에는 아직 힌트가 없어요.")}
    root = obj("TipPanel", [stretch(), image(BACKDROP), view], [frame((560, 600), kids, "Box", "Common/PanelFrameSmall")])
    write("TipPanel", root)

# ---------------------------------------------------------------- answer
def answer_panel():
    B = "AnswerPanel/Box/"
    kids = [
        label("Title", L("Answer", "答案", "答案", "答え", "정답"), 44, INK, (0, 345), (400, 70)),
        close_button("AnswerPanel", "AnswerPanel", (256, 376)),
        obj("PictureFrame", [rt((0, 130), (480, 360)), image(WHITE, UI + "Tip/PictureFrame", raycast=False)], [
            # The photo's picture area: 400x250 of the 440x330 frame, 20 from its top-left corner; a
            # little smaller, so the picture sits inside the tilted window's outline. The picture is
            # fitted into the window with its own proportions when shown.
            obj("Window", [rt((0, 22), (420, 258))], [
                obj("Picture", [rt((0, 0), (420, 258)), image(WHITE, raycast=False)]),
            ]),
            obj("Missing", [rt((0, 22), (400, 250)), text("", 28, INK)], active=False),
        ]),
        obj("Caption", [rt((0, -150), (520, 180)), text("", 30, INK)]),
        button("Prev", (-220, -320), (80, 80), TEAL, sprite="Tip/PrevPage"),
        button("Next", (220, -320), (80, 80), TEAL, sprite="Tip/NextPage"),
    ]
    view = {"type": "AnswerPanel", "Box": "AnswerPanel/Box", "TipImg": B + "PictureFrame/Window/Picture",
            "TipText": B + "Caption", "NextBtn": B + "Next", "PreBtn": B + "Prev",
            "MissingTxt": B + "PictureFrame/Missing",
            "m_MissingPictureText": L("(The picture for this step is missing.)", "（这一步的图片缺失。）", "（這一步的圖片缺失。）",
                                      "（この手順の画像がありません。）", "(이 단계의 그림이 없어요.)"),
            "m_NoAnswerText": L("There is no answer for this level yet.", "这一关暂时没有答案。", "這一關暫時沒有答案。",
                                "このステージにはまだ答えがありません。", "이 스테이지에는 아직 정답이 없어요.")}
    root = obj("AnswerPanel", [stretch(), image(BACKDROP), view], [frame((600, 840), kids, "Box")])
    write("AnswerPanel", root)

# ---------------------------------------------------------------- settings
def reveal_button():
    reveal = button("Reveal", (0, -325), (340, 96), TEAL, L("Outlines on hold", "长按显示可点处", "長按顯示可點處",
                                                          "長押しで光る", "길게 눌러 표시"), 26, sprite="Common/ButtonWide",
                    children=[obj("Box", [rt((-122, 4), (44, 44)), image(WHITE, UI + "SetUp/RevealBox", raycast=False)]),
                              obj("Mark", [rt((-122, 4), (44, 44)), image(WHITE, UI + "SetUp/RevealOn", raycast=False)])])
    # The label is centred in what the box leaves free, so no language's text runs under it.
    label_rect = reveal["children"][-1]["components"][0]
    label_rect.update({"sizeDelta": [-88, -20], "anchoredPosition": [34, 0]})
    return reveal

def setup_panel():
    B = "SetUpPanel/Box/"
    slider = obj("SoundSlider", [rt((50, 260), (340, 28)), image(WHITE, UI + "SetUp/SliderBack"),
                                 {"type": "Slider", "value": 0.6, "fillRect": B + "SoundSlider/FillArea/Fill",
                                  "handleRect": B + "SoundSlider/HandleArea/Handle"}], [
        obj("FillArea", [stretch()], [obj("Fill", [rt(size=(0, 0), amin=(0, 0), amax=(0.6, 1)),
                                                   image(WHITE, UI + "SetUp/SliderFill", raycast=False)])]),
        obj("HandleArea", [stretch()], [obj("Handle", [rt(size=(56, 56), amin=(0.6, 0.5), amax=(0.6, 0.5)),
                                                       image(WHITE, UI + "SetUp/SliderHandle")])]),
    ])
    kids = [
        obj("Ribbon", [rt((0, 380), (440, 100)), image(WHITE, UI + "SetUp/Title", raycast=False)], [
            label("Title", L("Settings", "设置", "設定", "設定", "설정"), 40, WHITE, rect=stretch(10)),
        ]),
        close_button("SetUpPanel", "SetUpPanel", (236, 406)),
        obj("Sound", [rt((-200, 260), (80, 80)), image(WHITE, UI + "SetUp/SoundOn"),
                      {"type": "TLButtonToggle", "m_interactable": False, "m_disableSp": UI + "SetUp/SoundOff"}]),
        slider,
        button("Replay", (0, 135), (340, 96), TEAL, L("Replay level", "重玩本关", "重玩本關", "やり直す", "다시 하기"), 30,
               sprite="Common/ButtonWide"),
        button("Home", (0, 20), (340, 96), TEAL, L("Title screen", "返回标题", "返回標題", "タイトルへ", "타이틀로"), 30,
               sprite="Common/ButtonWide"),
        button("Help", (0, -95), (340, 96), TEAL, L("How to play", "玩法说明", "玩法說明", "遊び方", "게임 방법"), 30,
               sprite="Common/ButtonWide"),
        button("Answer", (0, -210), (340, 96), ORANGE, L("Hint (video)", "提示（看视频）", "提示（看影片）", "ヒント（動画）", "힌트 (영상)"), 30,
               sprite="Common/ButtonAlt"),
        # Outlines of what can be tapped while a finger rests on the room: a tick in the box says it is on.
        reveal_button(),
    ]
    view = {"type": "SetUpPanel", "Box": "SetUpPanel/Box", "SoundToggle": B + "Sound", "SoundSlider": B + "SoundSlider",
            "ReplayBtn": B + "Replay", "HomeBtn": B + "Home", "HelpBtn": B + "Help", "AnswerBtn": B + "Answer",
            "RevealBtn": B + "Reveal", "RevealMark": B + "Reveal/Mark"}
    root = obj("SetUpPanel", [stretch(), image(BACKDROP), view], [frame((560, 900), kids, "Box")])
    write("SetUpPanel", root)

# ---------------------------------------------------------------- guide
def guide_panel():
    kids = [
        label("Title", L("How to play", "玩法说明", "玩法說明", "遊び方", "게임 방법"), 44, INK, (0, 355), (460, 60)),
        obj("TapDemo", [rt((0, 210), (400, 236)), image(WHITE, UI + "Guide/TapDemo", raycast=False)]),
        label("TapCaption", L("Tap things in the room to look at them and pick them up.", "点击房间里的东西来查看或拾取。",
                              "點擊房間裡的東西來查看或拾取。", "部屋の物をタップして調べたり拾ったりしよう。",
                              "방 안의 물건을 눌러\n살펴보거나 주워 보세요."), 26, INK, (0, 48), (480, 80)),
        obj("DragDemo", [rt((0, -115), (400, 236)), image(WHITE, UI + "Guide/DragDemo", raycast=False)]),
        label("DragCaption", L("Drag an item from the bag onto the place where it is used.", "把道具从背包拖到要用的地方。",
                               "把道具從背包拖到要用的地方。", "持ち物をバッグから使う場所へドラッグしよう。",
                               "가방의 아이템을\n쓸 곳으로 끌어다 놓으세요."), 26, INK, (0, -268), (480, 70)),
        button("Ok", (0, -350), (300, 90), TEAL, L("Got it", "知道了", "知道了", "わかった", "알겠어요"), 32, sprite="Common/ButtonWide",
               onClick=[{"target": "GuidePanel", "component": "GuidePanel", "method": "CloseView"}]),
    ]
    root = obj("GuidePanel", [stretch(), image(BACKDROP), {"type": "GuidePanel"}], [frame((600, 840), kids, "Box")])
    write("GuidePanel", root)

# ---------------------------------------------------------------- wardrobe
ITEMS = {"Hats": ("Hat", 4002), "Scarves": ("Scarf", 4003), "Shoes": ("Shoe", 4004), "Umbrellas": ("Umbrella", 4005)}

def wardrobe_tab(name, icon, hidden=None):
    T = "WardrobePanel/Box/Tabs/" + name
    def shelf(row, y, icons):
        # The icons stand on the board (their pictures have a margin below), clear of the rail above.
        kids = []
        for i, (what, taker) in enumerate(icons):
            comps = [rt((-140 + 140 * i, 12), (100, 100)), image(WHITE, "SpriteAtlas/ItemAtlas/" + what, raycast=taker is not None)]
            if taker: comps.append({"type": "DVWardrobeItem", "m_ItemID": taker})
            kids.append(obj(what + str(i), comps))
        return obj("Shelf" + str(row), [rt((0, y), (440, 127), amin=(0.5, 1), amax=(0.5, 1)), image(WHITE, UI + "Wardrobe/Shelf", raycast=False)], kids)
    first = [(icon, None)] * 3
    second = [(icon, None), (icon, None), (hidden, 4001) if hidden else (icon, None)]
    content = obj("Content", [rt((0, 0), (0, 320), amin=(0, 1), amax=(1, 1), pivot=(0.5, 1))], [
        shelf(1, -80, first), shelf(2, -235, second)])
    viewport = obj("Viewport", [stretch()], [content])
    return obj(name, [stretch(), image([0, 0, 0, 0]),
                      {"type": "ScrollRect", "content": T + "/Viewport/Content", "viewport": T + "/Viewport",
                       "horizontal": False, "vertical": True},
                      {"type": "DVWDropsLayer"}], [viewport])

def wardrobe_panel():
    B = "WardrobePanel/Box/"
    options = [L("Hats", "帽子", "帽子", "ぼうし", "모자"), L("Scarves", "围巾", "圍巾", "マフラー", "목도리"),
               L("Shoes", "鞋子", "鞋子", "くつ", "신발"), L("Umbrellas", "雨伞", "雨傘", "かさ", "우산")]
    tabs = [wardrobe_tab(n, ITEMS[n][0], "BrassKey" if n == "Shoes" else None) for n in ["Hats", "Scarves", "Shoes", "Umbrellas"]]
    kids = [
        label("Title", L("Wardrobe", "衣柜", "衣櫃", "クローゼット", "옷장"), 44, INK, (0, 350), (460, 60)),
        obj("Inside", [rt((0, -40), (500, 536)), image(WHITE, UI + "Wardrobe/Inside", raycast=False)]),
        obj("Tabs", [rt((0, -40), (460, 480)), {"type": "DVWDropsPanel"}], tabs),
        # Last of the content, so that its open list hangs over the tabs.
        obj("Choice", [rt((0, 275), (360, 72)), image(WHITE, UI + "Wardrobe/Dropdown"),
                       {"type": "Dropdown", "options": [o["en"] for o in options], "captionText": B + "Choice/Label",
                        "itemHeight": 60, "itemFontSize": 28, "itemColor": [1, 0.97, 0.9, 1],
                        "itemSelectedColor": [0.98, 0.8, 0.5, 1], "itemTextColor": INK,
                        # The open list is as cream as the panel under it: an outline like the box's own.
                        "listBorder": 4, "listBorderColor": OUTLINE},
                       {"type": "KHLangOptions", "m_Options": options}], [
            obj("Label", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-90, 0],
                           "anchoredPosition": [-25, 0]}, text("Hats", 30, INK, 3)]),
        ]),
        obj("Ok", [rt((0, -360), (300, 90)), image(WHITE, UI + "Common/ButtonWide"), {"type": "Button"}], [
            obj("Label", [stretch(10), text("OK", 32, WHITE), {"type": "KHLangText", "m_Texts": L("OK", "确定", "確定", "OK", "확인")}]),
        ]),
    ]
    view = {"type": "DVWardrobePanel", "BG": B + "Inside", "okBtn": B + "Ok", "dropdown": B + "Choice",
            "panel": B + "Tabs", "audioClip": "Audio/WardrobeOpen"}
    root = obj("WardrobePanel", [stretch(), image(BACKDROP), view], [frame((600, 840), kids, "Box")])
    write("WardrobePanel", root)

outcome_panel("win")
wardrobe_panel()
outcome_panel("lose")
tip_panel()
answer_panel()
setup_panel()
guide_panel()
