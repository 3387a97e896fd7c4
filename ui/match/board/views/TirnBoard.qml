import Pitchhaven.Board

TimedBoard {
    objectName: "ScoreBoard"

    TirnScoreBoard {}
}
