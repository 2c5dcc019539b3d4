#!/usr/bin/env python3
# Writes the scenes of the levels s3 ("the keypad") and s4 ("the wardrobe") to content/Scenes/:
# python3 tools/levels/make_s3_s4.py. Positions are world units (stage centre 0, 0; y up), sprites
# are drawn at 200 px a unit (see tools/art), machines use the actions of docs/state-machines.md.
import json, os, sys
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'Scenes')
WHITE = [1, 1, 1, 1]

def obj(name, comps=None, children=None, pos=None, scale=None, active=True):
    o = {"name": name}
    if not active: o["active"] = False
    if pos is not None: o["position"] = list(pos)
    if scale is not None: o["scale"] = scale if isinstance(scale, (int, float)) else list(scale)
    o["components"] = comps or []
    if children: o["children"] = children
    return o

def sprite(path, order, color=WHITE):
    return {"type": "SpriteRenderer", "sprite": path, "color": color, "sortingOrder": order}

def box(w, h):
    return {"type": "BoxCollider2D", "size": [w, h]}

def machine(name, start, states, events=(), variables=None):
    m = {"type": "StateMachine", "name": name, "start": start, "states": states}
    if events: m["events"] = list(events)
    if variables: m["variables"] = variables
    return m

def camera():
    return obj("Main Camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": [0.05, 0.04, 0.06, 1]}],
               pos=(0, 0, -10)) | {"tag": "MainCamera"}

def tap_to(event, target=None):
    a = {"action": "KHClickEvent", "Event": event}
    if target: a["EventTarget"] = target
    return a

def write(name, objects):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")

def card_canvas():
    # The level's own canvas above the HUD with the achievement card: a card starts with the level and
    # announces what an earlier level unlocked for later; its rest is its holder's origin, the right edge.
    def rect(**kw):
        return {"type": "RectTransform", **kw}
    picture = {"name": "Picture", "components": [
        rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], anchoredPosition=[86, 0], sizeDelta=[112, 112]),
        {"type": "Image", "sprite": "Sprites/UI/Achievements/Locked", "raycastTarget": False}]}
    card = {"name": "AchievementCard", "components": [
        rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0, 0.5], sizeDelta=[520, 160]),
        {"type": "Image", "sprite": "Sprites/UI/Achievements/Card", "raycastTarget": False},
        {"type": "AchievementCard", "m_Img": "CardCanvas/CardHolder/AchievementCard/Picture", "m_Audio": "Audio/Achievement"}],
        "children": [picture]}
    holder = {"name": "CardHolder", "components": [rect(anchorMin=[1, 0.72], anchorMax=[1, 0.72], sizeDelta=[0, 0])],
              "children": [card]}
    return {"name": "CardCanvas", "components": [rect(),
        {"type": "Canvas", "renderMode": 1, "worldCamera": "Main Camera", "sortingLayerName": "TLUILayer", "sortingOrder": 50},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [640, 1136], "matchWidthOrHeight": 1}],
        "children": [holder]}

DIM = "Sprites/Rooms/s2/Dark"
DIM_COLOR = [0, 0, 0, 0.72]

def dim_view(name, path, children, order):
    # A close-up over the room: a dark veil that takes every tap beside the close-up and closes it.
    veil = obj("Veil", [sprite(DIM, order, DIM_COLOR), box(0.16, 0.16),
                        machine("Close", "Shown", {
                            "Shown": {"actions": [tap_to("Close")], "on": {"Close": "Hide"}},
                            "Hide": {"actions": [{"action": "SetActive", "gameObject": path, "activate": False}]}},
                            events=["Close"])], scale=(54, 90))
    return obj(name, [], [veil] + children, pos=(0, 0, -1), active=False)

# ---------------------------------------------------------------- s3 "the keypad"
def s3():
    S = "Level/Stage1/"
    K = S + "KeypadView/Keypad"
    keypad_target = {"object": K, "machine": "Keypad"}
    def key(name, x, y, sprite_path, code, value=""):
        return obj(name, [sprite(sprite_path, 13), box(1.1, 1.1),
                          {"type": "DVInputBox", "m_keycode": code, "m_keyvalue": value}],
                   pos=(x, y, -0.1), scale=0.85)
    keys = []
    digits = ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
    for i, d in enumerate(digits):
        keys.append(key("Key" + d, -1.05 + 1.05 * (i % 3), 0.85 - 1.05 * (i // 3), "Sprites/UI/Keypad/Key" + d, 0, d))
    keys.append(key("KeyBack", -1.05, -2.3, "Sprites/UI/Keypad/KeyBack", 1))
    keys.append(key("Key0", 0, -2.3, "Sprites/UI/Keypad/Key0", 0, "0"))
    ok = obj("KeyOk", [sprite("Sprites/UI/Keypad/KeyOk", 13), box(1.1, 1.1),
                       machine("Ok", "Wait", {"Wait": {"actions": [
                           {"action": "KHAudioIDPlay", "audioID": "KeyBeep"}, tap_to("Try", keypad_target)]}})],
             pos=(1.05, -2.3, -0.1), scale=0.85)
    close = obj("Close", [sprite("Sprites/UI/Common/Close", 14), box(0.72, 0.72),
                          machine("Close", "Wait", {
                              "Wait": {"actions": [tap_to("Hide")], "on": {"Hide": "Hide"}},
                              "Hide": {"actions": [{"action": "SetActive", "gameObject": S + "KeypadView", "activate": False}]}},
                              events=["Hide"])],
                pos=(2.0, 2.7, -0.2))
    display = obj("Display", [sprite("Sprites/UI/Keypad/Display", 13),
                              {"type": "TextRenderer", "text": "0", "fontSize": 80, "color": [0.45, 1, 0.55, 1],
                               "sortingOrder": 14}], pos=(0, 2.0, -0.1))
    def attempt(n):
        last = n == 3
        return {
            "Try%d" % n: {"actions": [{"action": "KHInitState"}] if n == 1 else [], "on": {"Try": "Check%d" % n}},
            "Check%d" % n: {"actions": [
                {"action": "GetText", "gameObject": K + "/Display", "storeText": "$typed"},
                {"action": "CompareString", "value": "$typed", "compareTo": "$code", "equal": "Right", "notEqual": "Wrong"}],
                "on": {"Right": "Opened", "Wrong": "Wrong%d" % n}},
            "Wrong%d" % n: {"actions": [
                {"action": "KHAudioIDPlay", "audioID": "CodeWrong"},
                {"action": "Invoke", "gameObject": K, "component": "DVPasswordCtrl", "method": "ResetDisplay"}]
                + ([{"action": "WaitSeconds", "time": 0.5}] if last else []),
                "on": {"FINISHED": "Lost" if last else "Try%d" % (n + 1)}},
        }
    states = {}
    for n in (1, 2, 3): states.update(attempt(n))
    states["Lost"] = {"actions": [{"action": "KHGameLose"}]}
    states["Opened"] = {"actions": [
        {"action": "KHAudioIDPlay", "audioID": "SafeOpen"},
        {"action": "Send", "target": {"object": S + "Safe", "machine": "Safe"}, "sendEvent": "Opened"},
        {"action": "SetActive", "gameObject": S + "KeypadView", "activate": False}]}
    keypad = obj("Keypad", [sprite("Sprites/UI/Keypad/Panel", 12), box(4.2, 5.6), {"type": "TLEventTriggerListener"},
                            {"type": "DVPasswordCtrl", "DisplayText": K + "/Display", "MaxLength": 4},
                            machine("Keypad", "Try1", states, events=["Try", "Right", "Wrong"],
                                    variables={"typed": "string", "code": {"type": "string", "value": "4071"}})],
                 [display] + keys + [ok, close], pos=(0, 0.5, -0.5))
    keypad_view = dim_view("KeypadView", S + "KeypadView", [keypad], 11)
    note_view = dim_view("NoteView", S + "NoteView", [
        obj("NoteCloseUp", [sprite("Sprites/Rooms/s3/NoteCloseUp", 12)], pos=(0, 1.0, -0.1), scale=1.3)], 11)
    room = [
        obj("Background", [sprite("Sprites/Rooms/s3/Background", -10)]),
        obj("Note", [sprite("Sprites/Rooms/s3/Note", 2), box(1.1, 0.9),
                     machine("Note", "Idle", {
                         "Idle": {"actions": [tap_to("Read")], "on": {"Read": "Read"}},
                         "Read": {"actions": [{"action": "SetActive", "gameObject": S + "NoteView", "activate": True}],
                                  "on": {"FINISHED": "Idle"}}}, events=["Read"])], pos=(-1.35, 1.3)),
        obj("Plant", [sprite("Sprites/Rooms/s3/Plant", 2), box(1.4, 2.4),
                      machine("Plant", "Idle", {
                          "Idle": {"actions": [tap_to("Found")], "on": {"Found": "Found"}},
                          "Found": {"actions": [{"action": "KHAchievement", "AchievementID": 3}]}}, events=["Found"])],
            pos=(2.1, -1.15)),
        obj("Safe", [sprite("Sprites/Rooms/s3/Safe", 1), box(2.2, 2.2),
                     machine("Safe", "Locked", {
                         "Locked": {"actions": [tap_to("Tap")], "on": {"Tap": "ShowPad", "Opened": "Open"}},
                         "ShowPad": {"actions": [{"action": "SetActive", "gameObject": S + "KeypadView", "activate": True}],
                                     "on": {"FINISHED": "Locked"}},
                         "Open": {"actions": [
                             {"action": "SetSprite", "gameObject": "owner", "sprite": "Sprites/Rooms/s3/SafeOpen"},
                             {"action": "SetActive", "gameObject": S + "Trophy", "activate": True}]}},
                         events=["Tap", "Opened"])], pos=(0.55, 0.6)),
        obj("Trophy", [sprite("Sprites/Rooms/s3/Trophy", 3), box(1.4, 1.8),
                       machine("Trophy", "Wait", {
                           "Wait": {"actions": [tap_to("Take")], "on": {"Take": "Take"}},
                           "Take": {"actions": [{"action": "KHAudioIDPlay", "audioID": "PickUp"},
                                                {"action": "KHGameWin", "sprite": "Sprites/Rooms/s3/Trophy"}]}},
                           events=["Take"])], pos=(0.55, 0.45, -0.1), scale=0.55, active=False),
        note_view,
        keypad_view,
    ]
    level = obj("Level", [{"type": "DVLevelScene", "m_TotalStage": 1, "m_CurStage": 1}], [obj("Stage1", [], room, pos=(0, 0))])
    write("s3", [camera(), level, card_canvas()])

s3()

# ---------------------------------------------------------------- s4 "the wardrobe"
def s4():
    S = "Level/Stage1/"
    room = [
        obj("Background", [sprite("Sprites/Rooms/s4/Background", -10)]),
        obj("Door", [sprite("Sprites/Rooms/s4/Door", 1), box(1.8, 3.8),
                     machine("Door", "Locked", {
                         "Locked": {"actions": [{"action": "KHItemDrop", "Event": "Unlock"}, tap_to("Rattle")],
                                    "on": {"Unlock": "Open", "Rattle": "Rattle"}},
                         "Rattle": {"actions": [{"action": "KHAudioIDPlay", "audioID": "Refuse"}], "on": {"FINISHED": "Locked"}},
                         "Open": {"actions": [
                             {"action": "SetSprite", "gameObject": "owner", "sprite": "Sprites/Rooms/s4/DoorOpen"},
                             {"action": "KHAudioIDPlay", "audioID": "DoorOpen"},
                             {"action": "WaitSeconds", "time": 0.8}], "on": {"FINISHED": "Won"}},
                         "Won": {"actions": [{"action": "KHGameWin", "sprite": "Sprites/Rooms/s4/DoorOpen"}]}},
                         events=["Unlock", "Rattle"])], pos=(-1.85, 0.6)),
        obj("Wardrobe", [sprite("Sprites/Rooms/s4/Wardrobe", 1), box(2.4, 4.2), {"type": "DVShowPanel", "m_UIID": 10},
                         machine("Wardrobe", "Closed", {
                             "Closed": {"actions": [tap_to("Open")], "on": {"Open": "Opening"}},
                             "Opening": {"actions": [
                                 {"action": "SetSprite", "gameObject": "owner", "sprite": "Sprites/Rooms/s4/WardrobeOpen"},
                                 {"action": "Invoke", "gameObject": "owner", "component": "DVShowPanel", "method": "Show"}],
                                 "on": {"FINISHED": "Opened"}},
                             "Opened": {"actions": [tap_to("Look")], "on": {"Look": "Looking"}},
                             "Looking": {"actions": [
                                 {"action": "Invoke", "gameObject": "owner", "component": "DVShowPanel", "method": "Show"}],
                                 "on": {"FINISHED": "Opened"}}},
                             events=["Open", "Look"])], pos=(1.6, 0.8)),
        obj("Cat", [sprite("Sprites/Rooms/s4/Cat", 2), box(1.6, 0.8),
                    machine("Cat", "Sleeping", {
                        "Sleeping": {"actions": [tap_to("Pet")], "on": {"Pet": "Petted"}},
                        "Petted": {"actions": [{"action": "KHAchievement", "AchievementID": 4}]}}, events=["Pet"])],
            pos=(-0.05, -2.55)),
    ]
    level = obj("Level", [{"type": "DVLevelScene", "m_TotalStage": 1, "m_CurStage": 1}], [obj("Stage1", [], room, pos=(0, 0))])
    write("s4", [camera(), level, card_canvas()])

s4()
